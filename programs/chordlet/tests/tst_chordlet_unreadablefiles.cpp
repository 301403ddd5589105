// SPDX-License-Identifier: GPL-3.0-or-later
// Every file Chordlet reads, replaced by what is no file to read (a named pipe, a link to a zero
// device, a folder, a file beyond its bound): the learner is told, the windows go on as a learner
// uses them, and everything ends when they close. None of the reads may wait on the pipe or read
// the device without end, or this test never ends.
#include "article/logic/articlefile.h"
#include "article/window/frmword.h"
#include "codetables/codestore.h"
#include "keypractice/logic/itemchoice.h"
#include "keypractice/logic/voice/modkeyvoice.h"
#include "keypractice/logic/voice/threadregistry.h"
#include "keypractice/window/frmkey.h"
#include "platform/settingsfile.h"
#include "platform/sound/testing/diskaudio.h"
#include "platform/sound/wavplayer.h"
#include "platform/testing/scripteddialogs.h"
#include "platform/testing/scriptedtime.h"
#include "platform/testing/unreadablefiles.h"
#include "record/session.h"
#include "ui/filelistbox.h"
#include "ui/testing/keyevents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using platform::testing::UnreadableFile;
using Unreadable = std::optional<UnreadableFile>; // none: a folder
Q_DECLARE_METATYPE(Unreadable)

namespace {

const QString Assets = QStringLiteral(CHORDLET_ASSETS);

// The shipped data below `folder`, each file a link to its asset, but for `replaced`, which is
// left for the test to put there.
bool linkAssets(const QString& folder, const QString& replaced)
{
    QDirIterator files(Assets, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString asset = files.next();
        const QString relative = QDir(Assets).relativeFilePath(asset);
        const QString link = QDir(folder).filePath(relative);
        if (relative == replaced)
            continue;
        if (!QDir().mkpath(QFileInfo(link).path()) || !QFile::link(asset, link))
            return false;
    }
    return true;
}

// The learner's data folder, the settings file and the record, as the program has them; one of
// them replaced.
class Learner {
public:
    Learner(const QString& replaced, const Unreadable& kind, qint64 bound)
        : m_dataFolder(m_root.filePath(QStringLiteral("data")))
    {
        m_ready = linkAssets(m_dataFolder, replaced)
            && QDir().mkpath(m_root.filePath(QStringLiteral("config")))
            && QDir().mkpath(m_root.filePath(QStringLiteral("share")));
        m_replacedPath = path(replaced);
        m_ready = m_ready && QDir().mkpath(QFileInfo(m_replacedPath).path())
            && (kind ? platform::testing::makeUnreadableFile(*kind, m_replacedPath, bound)
                     : QDir().mkdir(m_replacedPath));
        m_session.emplace(path(QStringLiteral("record.sqlite")), m_clock, m_dialogs.prompts());
    }
    ~Learner()
    {
        m_session.reset(); // its writes end before the folders go
        keypractice::voice::endVoiceWorkers();
    }
    Learner(const Learner&) = delete;
    Learner& operator=(const Learner&) = delete;

    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] const QString& replacedPath() const { return m_replacedPath; }

    // Where `name` lies: the data files below the data folder; the settings file and the record
    // beside it.
    [[nodiscard]] QString path(const QString& name) const
    {
        if (name == QLatin1String("chordlet.ini"))
            return m_root.filePath(QStringLiteral("config/chordlet.ini"));
        if (name == QLatin1String("record.sqlite"))
            return m_root.filePath(QStringLiteral("share/record.sqlite"));
        return QDir(m_dataFolder).filePath(name);
    }

    [[nodiscard]] ui::Environment environment()
    {
        return { &m_dialogs, &m_ticks, &m_random, m_dataFolder,
            path(QStringLiteral("chordlet.ini")) };
    }
    [[nodiscard]] record::RecordSession* record() { return &*m_session; }
    platform::testing::ScriptedDialogs& dialogs() { return m_dialogs; }

private:
    QTemporaryDir m_root;
    QString m_dataFolder;
    QString m_replacedPath;
    bool m_ready = false;
    platform::testing::ManualWallClock m_clock;
    platform::testing::ManualTickCounter m_ticks { 1000 };
    platform::testing::ScriptedRandom m_random;
    platform::testing::ScriptedDialogs m_dialogs;
    std::optional<record::RecordSession> m_session;
};

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The key practice window as a learner uses it: a right stroke with voice prompts on (the left
// hand's a, the right hand's b), a practice text chosen through "另选", then "文章练习".
void practiseKeys(keypractice::frmKey& window, Learner& learner)
{
    keypractice::PracticeRun& run = window.practiceRun();
    run.setPracticeItems(chords::KeyMode::BothHands, QStringList(5, QStringLiteral("ab")));
    run.clickVoice(true);
    run.clickStart();
    ui::testing::sendKeyPress(&window, Qt::Key_A, 38);
    ui::testing::sendKeyPress(&window, Qt::Key_K, 45);
    ui::testing::sendKeyPress(&window, Qt::Key_L, 46);
    ui::testing::sendKeyRelease(&window, Qt::Key_A, 38);
    ui::testing::sendKeyRelease(&window, Qt::Key_K, 45);
    ui::testing::sendKeyRelease(&window, Qt::Key_L, 46);
    run.clickEndExe();
    settle();
    learner.dialogs().chooseNext(learner.path(QStringLiteral("练习文件/双手并击/Ruth 1-2.txt")));
    window.findChild<QAbstractButton*>(QStringLiteral("cmdOK"))->click();
    window.clickWordExe();
    settle();
}

// The article window as a learner uses it: an article through "打开", the five-stroke code kind,
// then "关闭".
void practiseArticles(article::frmWord& window, Learner& learner)
{
    learner.dialogs().chooseNext(learner.path(QStringLiteral("Spellfile/论语01 学而.txt")));
    QTest::mouseClick(window.findChild<QLabel*>(QStringLiteral("lblOpen")), Qt::LeftButton);
    window.findChild<QAbstractButton*>(QStringLiteral("OptSelCode(1)"))->click();
    settle();
    QTest::mouseClick(window.findChild<QLabel*>(QStringLiteral("lblExit")), Qt::LeftButton);
    settle();
}

bool allVoiceThreadsEnded()
{
    return keypractice::voice::ThreadRegistry::instance().runningCount() == 0;
}

} // namespace

class TestChordletUnreadableFiles : public QObject {
    Q_OBJECT
private:
    std::optional<platform::testing::DiskAudio> m_audio;
    QTemporaryDir m_sound;

private slots:
    void initTestCase()
    {
        m_audio.emplace(m_sound.filePath(QStringLiteral("out.raw")),
            platform::testing::DiskAudio::Pace::Instant);
        m_audio->writeTo(QStringLiteral("/dev/null"));
    }

    void everyFileReadIsToldAndTheProgramGoesOn_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Unreadable>("kind");
        QTest::addColumn<qint64>("bound");
        const struct {
            const char* file;
            qint64 bound; // 0: none, no row of a file too large
            bool chosen; // through an open dialog, where no folder is a file to choose
        } files[] = {
            { "练习文件/双手并击/.order", ui::FileListBox::MaxOrderBytes, false },
            { "Spellfile/.order", ui::FileListBox::MaxOrderBytes, false },
            { "chordlet.ini", platform::SettingsFile::MaxBytes, false },
            { "voice/a.wav", platform::MaxWavBytes, false },
            { "code/SpellCode.txt", codetables::CodeFileBound, false },
            { "code/fiveCode.txt", codetables::CodeFileBound, false },
            { "练习文件/双手并击/Ruth 1-2.txt", keypractice::PracticeTextBound, true },
            { "Spellfile/论语01 学而.txt", article::ArticleBound, true },
            { "record.sqlite", 0, false },
        };
        const struct {
            const char* name;
            Unreadable kind;
        } kinds[] = {
            { "named pipe", UnreadableFile::Pipe },
            { "link to /dev/zero", UnreadableFile::LinkToZeroDevice },
            { "folder", std::nullopt },
            { "too large", UnreadableFile::OverBound },
        };
        for (const auto& file : files) {
            for (const auto& kind : kinds) {
                if ((kind.kind == UnreadableFile::OverBound && file.bound == 0)
                    || (!kind.kind && file.chosen))
                    continue;
                QTest::addRow("%s as %s", file.file, kind.name)
                    << QString::fromUtf8(file.file) << kind.kind << file.bound;
            }
        }
    }
    void everyFileReadIsToldAndTheProgramGoesOn()
    {
        QFETCH(QString, file);
        QFETCH(Unreadable, kind);
        QFETCH(qint64, bound);
        Learner learner(file, kind, bound);
        QVERIFY(learner.ready());
        const ui::Environment environment = learner.environment();

        auto* keys = new keypractice::frmKey(environment, learner.record());
        keys->setAttribute(Qt::WA_DeleteOnClose);
        keys->show();
        settle();
        practiseKeys(*keys, learner);
        auto* articles = new article::frmWord(environment, learner.record());
        articles->setAttribute(Qt::WA_DeleteOnClose);
        articles->show();
        settle();
        practiseArticles(*articles, learner);

        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        keypractice::voice::endVoiceWorkers();
        QTRY_VERIFY_WITH_TIMEOUT(allVoiceThreadsEnded(), 10000);
        const QString named = QDir::toNativeSeparators(learner.replacedPath());
        QVERIFY2(!learner.dialogs().texts().filter(named).isEmpty(),
            qPrintable(learner.dialogs().texts().join(u'\n')));
    }
};

QTEST_MAIN(TestChordletUnreadableFiles)
#include "tst_chordlet_unreadablefiles.moc"
