// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up of the learner's Rime folders, against front ends the test plays.
#include "codetables/shuangpinscheme.h"
#include "ime/logic/rimesetup.h"
#include "ime/logic/schemas.h"
#include "ime/testing/playedfrontends.h"
#include "platform/systemerror.h"
#include "platform/testing/scriptedtime.h"

#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace ime {

namespace {

    using testing::PlayedFrontEnds;

    // Records what the set-up tells it: counts display changes and keeps every error, notice and
    // question in order; confirm always answers yes, so a removal goes ahead without scripting.
    class HeardListener final : public SetupListener {
    public:
        void displayChanged() override { ++changes; }
        void showError(const QString& text) override { errors << text; }
        void showNotice(const QString& text) override { notices << text; }
        bool confirm(const QString& question) override
        {
            questions << question;
            return true;
        }

        int changes = 0;
        QStringList errors;
        QStringList notices;
        QStringList questions;
    };

    // Returns the file's bytes, or an empty array when it cannot be opened, so a missing file and
    // an empty one read the same.
    QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Creates the parent folders first, so a test can write into a Rime folder the set-up has not
    // made yet; a failing QVERIFY here returns only from this helper, not from the test.
    void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // The file without the lines the set-up marks as its own.
    QByteArray withoutAddedLines(const QByteArray& text)
    {
        // Splitting on '\n' and joining each kept line with one '\n' adds a break after the last
        // piece, which chop removes: "a\n" splits into "a" and "", joins as "a\n\n" and ends as
        // "a\n", so a trailing line break survives. A '\r' before each break stays on its line.
        QByteArray kept;
        for (const QByteArray& line : text.split('\n'))
            if (!line.contains("# 由 Chordlet 加入") && !line.contains("# 由 Chordlet 建立"))
                kept += line + '\n';
        kept.chop(1);
        return kept;
    }

    // The name of the first backup the set-up makes; its stamp matches the moment init sets the
    // clock to, so it holds only while the clock stands there.
    const QString Backup = QStringLiteral("/default.custom.yaml.bak-20261213-201530");

    // fcitx5 and ibus.
    using Pair = std::array<bool, 2>;

} // namespace

class RimeSetupTest final : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    // Reset to defaults in init, so each test starts with no front end installed or running.
    PlayedFrontEnds m_frontEnds;
    HeardListener m_listener;
    platform::testing::ManualWallClock m_clock;

    [[nodiscard]] QString fcitxFolder() const { return m_home->path() + "/data/fcitx5/rime"; }
    // ibus-rime's folder sits under ~/.config whatever XDG_CONFIG_HOME says.
    [[nodiscard]] QString ibusFolder() const { return m_home->path() + "/.config/ibus/rime"; }
    [[nodiscard]] QString customFile() const { return fcitxFolder() + "/default.custom.yaml"; }

    // Rime's deploy as fcitx5-rime leaves it: every chord schema listed and built, and its end
    // noted in user.yaml; `ended` false: the rest of the list still being built.
    void deployIn(const QString& folder, bool ended = true)
    {
        // Each id chordletSchemaIds gives gets a list entry and a built file; luna_pinyin comes
        // first as a schema that is not the set-up's own.
        QByteArray list = "schema_list:\n  - schema: luna_pinyin\n";
        for (const QString& id : chordletSchemaIds()) {
            list += "  - schema: " + id.toUtf8() + '\n';
            write(folder + "/build/" + id + ".schema.yaml", "x");
        }
        write(folder + "/build/default.yaml", list);
        const qint64 built
            = QFileInfo(folder + "/build/default.yaml").lastModified().toSecsSinceEpoch();
        write(folder + "/user.yaml",
            "var:\n  last_build_time: " + QByteArray::number(ended ? built + 1 : built - 100)
                + '\n');
    }

    // The package chordlet-rime: its plugin, and its schemas in the shared folder.
    void installPackage()
    {
        // The bytes only make the plugin exist; the shared schemas cover every id
        // allChordletSchemaIds gives.
        write(m_frontEnds.plugin, "ELF");
        for (const QString& id : allChordletSchemaIds())
            write(m_frontEnds.sharedFolder + u'/' + id + ".schema.yaml", "# shared\n");
    }

    // fcitx5 alone, installed and running, as most learners have it.
    std::unique_ptr<RimeSetup> fcitxSetup()
    {
        // Running, so an install also asks fcitx5 to redeploy; the listener is attached, so errors
        // and notices are heard.
        m_frontEnds.isInstalled = { true, false };
        m_frontEnds.isRunning = { true, false };
        auto setup = std::make_unique<RimeSetup>(m_frontEnds, m_clock);
        setup->setListener(&m_listener);
        return setup;
    }

private slots:
    // System error texts come out in Chinese, which unreadableOrInvalidFileIsLeftAlone checks for.
    void initTestCase() { platform::setChineseSystemErrors(true); }

    void init()
    {
        // A fresh temporary home for each test, so files one test leaves never reach the next;
        // replacing the pointer deletes the old folder.
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        qputenv("HOME", QFile::encodeName(m_home->path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->path() + "/data"));
        // ibus-rime reads ~/.config/ibus/rime whatever this says.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->path() + "/elsewhere"));
        m_frontEnds = PlayedFrontEnds();
        m_frontEnds.sharedFolder = m_home->path() + "/usr/share/rime-data";
        m_frontEnds.plugin = m_home->path() + "/usr/lib/rime-plugins/librime-chordlet.so";
        // Assigning a fresh listener clears its counts and lists but keeps the object itself,
        // whose address each set-up holds.
        m_listener = HeardListener();
        // A local time converted to UTC; Backup's stamp matches this moment, and tests that make
        // no backup need not care.
        m_clock.set(QDateTime(QDate(2026, 12, 13), QTime(20, 15, 30), Qt::LocalTime).toUTC());
    }

    void nothingInstalledShowsWhatToInstall()
    {
        // No listener is attached: this test reads only the display.
        RimeSetup setup(m_frontEnds, m_clock);
        QVERIFY(!setup.display().installEnabled);
        QVERIFY(!setup.display().removeEnabled);
        QVERIFY(setup.display().stepsText.contains(
            QStringLiteral("apt-get install fcitx5 fcitx5-rime")));
        QVERIFY(setup.display().stepsText.contains(QStringLiteral("双打·双拼")));
        QCOMPARE(setup.display().statusText,
            QStringLiteral("fcitx5-rime：没有安装\nibus-rime：没有安装"));
        // One schema for each shuangpin scheme and two more come with Chordlet, three are
        // enabled.
        QVERIFY(setup.display().introText.contains(
            QStringLiteral("%1 个方案——%2种双拼方案各一个、双打·五笔、双打·字母")
                .arg(codetables::ShuangpinSchemes.size() + 2)
                .arg(QStringLiteral("零一两三四五六七八九十")
                         .at(qsizetype(codetables::ShuangpinSchemes.size())))));
        QVERIFY(setup.display().introText.contains(QStringLiteral("3 个")));
    }

    // The step that says which schema to choose names the one of the learner's scheme, and the
    // switching key of each front end set up.
    void theSwitchingStepNamesTheSchemeAndTheKeys_data()
    {
        QTest::addColumn<codetables::ShuangpinScheme>("scheme");
        QTest::addColumn<bool>("ibus");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QString>("unsaid");
        QTest::newRow("ziranma, fcitx5") << codetables::ShuangpinScheme::Ziranma << false
                                         << QStringList { "“双打·双拼”", "Ctrl+空格" } << "Super";
        QTest::newRow("flypy, ibus")
            << codetables::ShuangpinScheme::Xiaohe << true
            << QStringList { "“双打·小鹤双拼”", "Super+空格" } << "Ctrl+空格";
    }

    void theSwitchingStepNamesTheSchemeAndTheKeys()
    {
        QFETCH(codetables::ShuangpinScheme, scheme);
        QFETCH(bool, ibus);
        QFETCH(QStringList, said);
        QFETCH(QString, unsaid);
        const QString settings = m_home->filePath(QStringLiteral("chordlet.ini"));
        QVERIFY(codetables::writeShuangpinScheme(settings, scheme).ok());
        // Only the one front end is installed, so only its switching key may appear; the other's
        // key is the unsaid text.
        m_frontEnds.isInstalled = { !ibus, ibus };
        // The scheme comes from the settings file passed here, written just before.
        RimeSetup setup(m_frontEnds, m_clock, settings);
        for (const QString& text : said)
            QVERIFY2(setup.display().stepsText.contains(text), qPrintable(text));
        QVERIFY(!setup.display().stepsText.contains(unsaid));
    }

    // Only the front ends the learner uses are set up; only a running one is asked to redeploy.
    void installSetsUpTheFrontEndsUsed_data()
    {
        QTest::addColumn<Pair>("installed");
        QTest::addColumn<Pair>("running");
        QTest::addColumn<Pair>("chosen");
        // ibusRan makes ibus's folder exist beforehand, as if ibus had run; setUp is the expected
        // pair of front ends given schemas.
        QTest::addColumn<bool>("ibusRan");
        QTest::addColumn<Pair>("setUp");
        QTest::newRow("fcitx5 running") << Pair { true, false } << Pair { true, false } << Pair {}
                                        << false << Pair { true, false };
        QTest::newRow("fcitx5 not running yet")
            << Pair { true, false } << Pair {} << Pair {} << false << Pair { true, false };
        QTest::newRow("ibus running") << Pair { false, true } << Pair { false, true } << Pair {}
                                      << false << Pair { false, true };
        QTest::newRow("both running") << Pair { true, true } << Pair { true, true } << Pair {}
                                      << false << Pair { true, true };
        QTest::newRow("both installed, fcitx5 alone runs")
            << Pair { true, true } << Pair { true, false } << Pair {} << false
            << Pair { true, false };
        QTest::newRow("both installed, ibus chosen for the session") << Pair { true,
            true } << Pair {} << Pair { false, true } << false << Pair { false, true };
        // Its folder alone marks ibus as used: it is set up but not asked to redeploy, since only
        // fcitx5 runs.
        QTest::newRow("ibus has run before (its folder is there)") << Pair { true,
            true } << Pair { true, false } << Pair {} << true << Pair { true, true };
        // With neither running nor chosen, both installed front ends are set up.
        QTest::newRow("both installed, neither used: both")
            << Pair { true, true } << Pair {} << Pair {} << false << Pair { true, true };
    }

    void installSetsUpTheFrontEndsUsed()
    {
        QFETCH(Pair, installed);
        QFETCH(Pair, running);
        QFETCH(Pair, chosen);
        QFETCH(bool, ibusRan);
        QFETCH(Pair, setUp);
        m_frontEnds.isInstalled = installed;
        m_frontEnds.isRunning = running;
        m_frontEnds.isChosen = chosen;
        if (ibusRan)
            QVERIFY(QDir().mkpath(ibusFolder()));
        RimeSetup setup(m_frontEnds, m_clock);
        setup.setListener(&m_listener);
        QVERIFY(setup.display().installEnabled);
        setup.clickInstall();
        QCOMPARE(m_listener.errors, QStringList());
        QCOMPARE(m_listener.notices.size(), 1);
        QVERIFY(m_listener.notices.first().contains(QStringLiteral("双打·双拼")));
        QList<FrontEnd> asked;
        // FrontEnd values index each Pair; a redeploy is expected where a front end was set up and
        // is running, in fcitx5-then-ibus order, and the redeploys asked must equal that list
        // exactly.
        const std::pair<FrontEnd, QString> folders[]
            = { { FrontEnd::Fcitx5, fcitxFolder() }, { FrontEnd::IBus, ibusFolder() } };
        for (const auto& [frontEnd, folder] : folders) {
            const bool wanted = setUp[size_t(frontEnd)];
            QCOMPARE(QFileInfo::exists(folder + "/chordlet_shuangpin.schema.yaml"), wanted);
            QCOMPARE(
                contentOf(folder + "/default.custom.yaml").contains("chordlet_letters"), wanted);
            if (wanted && running[size_t(frontEnd)])
                asked << frontEnd;
        }
        QCOMPARE(m_frontEnds.redeploys, asked);
        // The folder XDG_CONFIG_HOME names must never be made, since ibus-rime does not read it.
        QVERIFY(!QFileInfo::exists(m_home->path() + "/elsewhere"));
        QVERIFY(setup.display().removeEnabled);
    }

    // Without the plugin, copies of the chord_composer form; with it, of the plugin's; with the
    // package, none: Rime reads the package's from its shared folder.
    void theFormFollowsThePluginAndThePackage_data()
    {
        QTest::addColumn<int>("installed"); // 0 nothing, 1 the plugin alone, 2 the package
        QTest::addColumn<QString>("processor");
        QTest::addColumn<QString>("said");
        QTest::newRow("no plugin") << 0 << "chord_composer"
                                   << "chord_composer";
        QTest::newRow("the plugin") << 1 << "chordlet_strokes"
                                    << "并击插件";
        QTest::newRow("the package") << 2 << ""
                                     << "chordlet-rime 提供";
    }

    void theFormFollowsThePluginAndThePackage()
    {
        QFETCH(int, installed);
        QFETCH(QString, processor);
        QFETCH(QString, said);
        if (installed == 2)
            installPackage();
        else if (installed == 1)
            write(m_frontEnds.plugin, "ELF");
        const auto setup = fcitxSetup();
        // The plugin alone and the package both give the plugin form; they differ only in whether
        // copies are written.
        QCOMPARE(setup->form(), installed ? SchemaForm::Plugin : SchemaForm::ChordComposer);
        QVERIFY2(setup->display().formText.contains(said), qPrintable(setup->display().formText));
        setup->clickInstall();
        QCOMPARE(m_listener.errors, QStringList());
        for (const QString& id : chordletSchemaIds()) {
            const QByteArray copy = contentOf(fcitxFolder() + u'/' + id + ".schema.yaml");
            // With the package no copy is written, so an empty copy and an empty processor go
            // together; otherwise each copy lists the processor as an item indented four spaces.
            QCOMPARE(copy.isEmpty(), processor.isEmpty());
            if (!processor.isEmpty())
                QVERIFY(copy.contains("    - " + processor.toUtf8() + '\n'));
        }
        // In every case the learner's default.custom.yaml lists the schemas.
        QVERIFY(contentOf(customFile()).contains("chordlet_shuangpin"));
    }

    // Copies an older version made are replaced, or removed where the package now serves;
    // another scheme's copy goes; a file of the same name that Chordlet did not write stays.
    void olderCopiesAreReplacedOrRemoved_data()
    {
        QTest::addColumn<bool>("package");
        QTest::newRow("copies") << false;
        QTest::newRow("the package") << true;
    }

    void olderCopiesAreReplacedOrRemoved()
    {
        QFETCH(bool, package);
        if (package)
            installPackage();
        // The header marks the file as the set-up's own but from an older version, so it counts as
        // a stale copy.
        const QByteArray older = "# Rime schema, written by Chordlet (0.1)\nschema: {}\n";
        write(fcitxFolder() + "/chordlet_shuangpin.schema.yaml", older);
        // The flypy copy belongs to a scheme other than the one in use, so install removes it.
        write(fcitxFolder() + "/chordlet_shuangpin_flypy.schema.yaml", older);
        const auto setup = fcitxSetup();
        // front() is read as fcitx5's state here and back() as ibus's.
        QVERIFY(setup->states().front().copies);
        QVERIFY(setup->states().front().staleCopies);
        QVERIFY(setup->display().statusText.contains(QStringLiteral("旧的方案副本")));
        setup->clickInstall();
        QCOMPARE(m_listener.errors, QStringList());
        const QByteArray now = contentOf(fcitxFolder() + "/chordlet_shuangpin.schema.yaml");
        // With the package the copy is removed, leaving nothing to read.
        QCOMPARE(now.isEmpty(), package);
        if (!package)
            QVERIFY(now.contains("chord_composer"));
        QVERIFY(!QFileInfo::exists(fcitxFolder() + "/chordlet_shuangpin_flypy.schema.yaml"));
        QVERIFY(!setup->states().front().staleCopies);
    }

    void aSchemaFileChordletDidNotWriteIsLeftAlone()
    {
        // No header of the set-up's own, only a matching schema id, so install must not claim or
        // overwrite it.
        const QByteArray mine = "# my own\nschema:\n  schema_id: chordlet_wubi86\n";
        write(fcitxFolder() + "/chordlet_wubi86.schema.yaml", mine);
        const auto setup = fcitxSetup();
        setup->clickInstall();
        QCOMPARE(m_listener.errors.size(), 1);
        QVERIFY(m_listener.errors.first().contains(QStringLiteral("不是 Chordlet 写的")));
        QCOMPARE(contentOf(fcitxFolder() + "/chordlet_wubi86.schema.yaml"), mine);
    }

    // The learner's file as written: set-up adds lines and nothing else, a backup keeps the
    // original, and undo gives the original back byte for byte.
    void learnersFileSurvivesSetUpAndUndo_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::newRow("comments, quoting, order")
            << QByteArray("# 我的 Rime 设置\n# 九个候选\npatch:\n  # 候选个数\n"
                          "  \"menu/page_size\": 9   # 九\n  'switcher/caption': 〔方案〕\n"
                          "  schema_list/+:\n    - {schema: luna_pinyin}\n\n# 完\n");
        QTest::newRow("Windows line breaks") << QByteArray("patch:\r\n  menu/page_size: 7\r\n");
        QTest::newRow("no line break at the end") << QByteArray("# mine\nother: 1");
        QTest::newRow("no file") << QByteArray();
    }

    void learnersFileSurvivesSetUpAndUndo()
    {
        QFETCH(QByteArray, original);
        if (!original.isEmpty())
            write(customFile(), original);
        const auto setup = fcitxSetup();
        setup->clickInstall();
        QCOMPARE(m_listener.errors, QStringList());
        const QByteArray written = contentOf(customFile());
        QVERIFY(written.contains("chordlet_shuangpin"));
        if (!original.isEmpty()) {
            // With the added lines dropped and '\n' removed from both, every other byte, comments,
            // quoting, order and '\r' included, must match the original.
            QCOMPARE(withoutAddedLines(written).replace("\n", ""),
                QByteArray(original).replace("\n", ""));
            QCOMPARE(contentOf(fcitxFolder() + Backup), original);
        }
        QVERIFY(setup->display().removeEnabled);

        setup->clickRemove();
        QCOMPARE(m_listener.errors, QStringList());
        QCOMPARE(m_listener.questions.size(), 1);
        QVERIFY(m_listener.questions.first().contains(QStringLiteral("fcitx5-rime")));
        // With no original file, undo removes the file instead of leaving an empty one.
        QCOMPARE(QFileInfo::exists(customFile()), !original.isEmpty());
        QCOMPARE(contentOf(customFile()), original);
        QVERIFY(!QFileInfo::exists(fcitxFolder() + "/chordlet_shuangpin.schema.yaml"));
        // One redeploy for the install and one for the removal, since fcitx5 runs.
        QCOMPARE(m_frontEnds.redeploys.size(), 2);
        QVERIFY(!setup->display().removeEnabled);
    }

    // A backup never replaces another, never follows a link planted at its name, and keeps the
    // original's permissions.
    void backupsAreNewFilesOfTheirOwn_data()
    {
        QTest::addColumn<QString>("planted"); // what stands at the backup's name: "", file, link
        QTest::addColumn<int>("permissions");
        QTest::newRow("nothing there, 0644") << "" << 0644;
        QTest::newRow("nothing there, 0600") << "" << 0600;
        QTest::newRow("an earlier backup") << "file" << 0644;
        QTest::newRow("a link to a file elsewhere") << "link" << 0600;
    }

    void backupsAreNewFilesOfTheirOwn()
    {
        QFETCH(QString, planted);
        QFETCH(int, permissions);
        const QByteArray original = "patch:\n  menu/page_size: 9\n";
        write(customFile(), original);
        // Sets the original's mode exactly, so the backup's mode can be compared with it.
        QCOMPARE(::chmod(QFile::encodeName(customFile()).constData(), mode_t(permissions)), 0);
        const QString elsewhere = m_home->path() + "/elsewhere.txt";
        const QByteArray other = "not to be touched\n";
        if (planted == QLatin1String("file")) {
            write(fcitxFolder() + Backup, other);
        } else if (planted == QLatin1String("link")) {
            write(elsewhere, other);
            // Plants a symbolic link at the backup's name pointing at a file outside the Rime
            // folder.
            QVERIFY(QFile::link(elsewhere, fcitxFolder() + Backup));
        }
        const auto setup = fcitxSetup();
        setup->clickInstall();
        QCOMPARE(m_listener.errors, QStringList());
        // When anything already stands at the name, the backup takes the "-2" suffix instead.
        const QString made = fcitxFolder() + Backup + (planted.isEmpty() ? "" : "-2");
        QCOMPARE(contentOf(made), original);
        QVERIFY(!QFileInfo(made).isSymLink());
        // The notice names the backup actually made.
        QVERIFY(m_listener.notices.first().contains(QFileInfo(made).fileName()));
        struct stat status { };
        QCOMPARE(::stat(QFile::encodeName(made).constData(), &status), 0);
        // The low twelve mode bits, the permissions with setuid, setgid and sticky, must equal the
        // original's.
        QCOMPARE(int(status.st_mode & 07777), permissions);
        if (planted == QLatin1String("file"))
            QCOMPARE(contentOf(fcitxFolder() + Backup), other);
        if (planted == QLatin1String("link")) {
            QCOMPARE(contentOf(elsewhere), other);
            // The planted link stays a link and its target keeps its bytes.
            QVERIFY(QFileInfo(fcitxFolder() + Backup).isSymLink());
        }
    }

    // A set-up in the same second as the one before, after the scheme changed: a second backup.
    void twoSetUpsInOneSecondKeepTwoBackups()
    {
        const QByteArray original = "patch:\n  menu/page_size: 9\n";
        write(customFile(), original);
        const QString settings = m_home->filePath(QStringLiteral("chordlet.ini"));
        m_frontEnds.isInstalled = { true, false };
        // One set-up for both installs, so both run at the same clock second and the second backup
        // cannot take Backup's name.
        RimeSetup setup(m_frontEnds, m_clock, settings);
        setup.setListener(&m_listener);
        setup.clickInstall();
        const QByteArray first = contentOf(customFile());
        // A different scheme makes the second install change the file, so there is something to
        // back up; the backup named with "-2" holds the first install's output.
        QVERIFY(
            codetables::writeShuangpinScheme(settings, codetables::ShuangpinScheme::Xiaohe).ok());
        setup.clickInstall();
        QCOMPARE(m_listener.errors, QStringList());
        QCOMPARE(contentOf(fcitxFolder() + Backup), original);
        QCOMPARE(contentOf(fcitxFolder() + Backup + "-2"), first);
        QVERIFY(contentOf(customFile()).contains("chordlet_shuangpin_flypy"));
    }

    // Another set-up holds the learner's file: this one says so and changes nothing.
    void aSetUpUnderWayIsWaitedFor()
    {
        const QByteArray original = "patch:\n  menu/page_size: 9\n";
        write(customFile(), original);
        // Holds the lock file the set-up uses for default.custom.yaml; tryLock(0) takes it without
        // waiting.
        QLockFile other(customFile() + ".lock");
        QVERIFY(other.tryLock(0));
        const auto setup = fcitxSetup();
        // A zero wait makes the set-up give up at once instead of blocking the test.
        setup->setLockWaitMs(0);
        setup->clickInstall();
        QCOMPARE(m_listener.errors.size(), 1);
        QVERIFY(m_listener.errors.first().contains(QStringLiteral("另一个设置")));
        QCOMPARE(contentOf(customFile()), original);
        // No backup is made when the file is not written.
        QCOMPARE(QDir(fcitxFolder()).entryList({ "*.bak-*" }, QDir::AllEntries), QStringList());
        other.unlock();
        // With the lock released, the same set-up installs.
        setup->clickInstall();
        QVERIFY(contentOf(customFile()).contains("chordlet_shuangpin"));
    }

    // Left alone byte for byte and named, with the reason in Chinese; no backup is made of a file
    // that will not be written.
    void unreadableOrInvalidFileIsLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("said");
        QTest::newRow("not YAML") << "file" << QByteArray("patch: [\n") << "YAML 错误";
        // Bytes that are not valid UTF-8.
        QTest::newRow("not UTF-8 (GBK)")
            << "file" << QByteArray("# \xce\xd2\npatch:\n  a: \"\xce\xd2\"\n") << "UTF-8";
        QTest::newRow("a folder in its place") << "folder" << QByteArray() << "是文件夹";
        QTest::newRow("marked read-only")
            << "read-only" << QByteArray("patch:\n  menu/page_size: 9\n") << "没有权限";
    }

    void unreadableOrInvalidFileIsLeftAlone()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, said);
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(customFile()));
        else
            write(customFile(), content);
        if (kind == QLatin1String("read-only"))
            QVERIFY(QFile::setPermissions(customFile(), QFile::ReadOwner | QFile::ReadGroup));
        const auto setup = fcitxSetup();
        setup->clickInstall();
        QCOMPARE(m_listener.errors.size(), 1);
        const QString& error = m_listener.errors.first();
        QVERIFY2(error.contains(customFile()), qPrintable(error));
        QVERIFY2(error.contains(said), qPrintable(error));
        QVERIFY(error.contains(QStringLiteral("保持原样")));
        // Three words of Latin letters in a row, as an untranslated system message would have,
        // must not appear.
        static const QRegularExpression english(QStringLiteral("[A-Za-z]{3,} [a-z]{2,} [a-z]"));
        QVERIFY2(!english.match(error).hasMatch(), qPrintable(error));
        if (kind != QLatin1String("folder"))
            QCOMPARE(contentOf(customFile()), content);
        QCOMPARE(QDir(fcitxFolder()).entryList({ "*.bak-*" }, QDir::AllEntries), QStringList());
        // The schema copies are still written although the custom file is left alone, and no
        // redeploy is asked.
        QVERIFY(QFileInfo::exists(fcitxFolder() + "/chordlet_wubi86.schema.yaml"));
        QCOMPARE(m_frontEnds.redeploys, QList<FrontEnd>());
    }

    void refusedRedeployIsSaid()
    {
        // The played front end refuses with this text, which the error must carry.
        m_frontEnds.refusal = QStringLiteral("fcitx5 没有接受重新部署的请求");
        const auto setup = fcitxSetup();
        setup->clickInstall();
        QCOMPARE(m_listener.errors.size(), 1);
        QVERIFY(m_listener.errors.first().contains(m_frontEnds.refusal));
    }

    // ibus restart runs beside the window: its progress shows, a failure is said when it ends,
    // and one that takes too long is given up and said.
    void aSlowRequestIsShownThenGivenUp_data()
    {
        QTest::addColumn<QString>("ending"); // "failed" or "slow"
        QTest::newRow("it fails") << "failed";
        QTest::newRow("it never ends") << "slow";
    }

    void aSlowRequestIsShownThenGivenUp()
    {
        QFETCH(QString, ending);
        m_frontEnds.isInstalled = { false, true };
        m_frontEnds.isRunning = { false, true };
        // Keeps the ibus request pending until answer() is called or it is cancelled.
        m_frontEnds.answerAtOnce = false;
        RimeSetup setup(m_frontEnds, m_clock);
        setup.setListener(&m_listener);
        setup.clickInstall();
        QCOMPARE(m_listener.errors, QStringList());
        QVERIFY(setup.display().awaitingDeploy);
        QVERIFY(setup.states().back().restarting);
        QVERIFY2(setup.display().statusText.contains(QStringLiteral("正在请 ibus 重新部署")),
            qPrintable(setup.display().statusText));
        // One second short of the timeout, a refresh must not give up yet.
        m_clock.advance((RimeSetup::RequestTimeoutSeconds - 1) * 1000);
        setup.refresh();
        QCOMPARE(m_listener.errors, QStringList());
        if (ending == QLatin1String("failed")) {
            // The failure reaches the listener as soon as answer() runs, with no refresh.
            m_frontEnds.answer(FrontEnd::IBus, QStringLiteral("ibus restart 没有成功。"));
            QCOMPARE(m_listener.errors.size(), 1);
            QVERIFY(m_listener.errors.first().contains(QStringLiteral("没有成功")));
        } else {
            // Two more seconds pass the timeout by one; the refresh then cancels the request and
            // says so.
            m_clock.advance(2000);
            setup.refresh();
            QCOMPARE(m_frontEnds.cancelled, QList<FrontEnd> { FrontEnd::IBus });
            QCOMPARE(m_listener.errors.size(), 1);
            QVERIFY(m_listener.errors.first().contains(QStringLiteral("没有结束")));
        }
        QVERIFY(!setup.states().back().restarting);
    }

    // Enabled: every chord schema in the deployed schema list and built.
    void enabledWhenDeployed()
    {
        m_frontEnds.isInstalled = { true, false };
        m_frontEnds.isRunning = { true, false };
        RimeSetup setup(m_frontEnds, m_clock);
        QVERIFY(!setup.states().front().enabled);
        // last_build_time before default.yaml's time counts as a deploy still under way, so
        // nothing is enabled yet.
        deployIn(fcitxFolder(), false);
        setup.refresh();
        QVERIFY(!setup.states().front().enabled);
        deployIn(fcitxFolder());
        setup.refresh();
        QVERIFY(setup.states().front().enabled);
        QVERIFY(setup.display().enabled);
        QCOMPARE(setup.display().statusText.section(u'\n', 0, 0),
            QStringLiteral("fcitx5-rime：已安装，正在运行；双打方案已启用"));
        // Losing one built schema is enough to lose enabled.
        QVERIFY(QFile::remove(fcitxFolder() + "/build/chordlet_wubi86.schema.yaml"));
        setup.refresh();
        QVERIFY(!setup.states().front().enabled);
    }

    // A deploy that ended after the request but left the schemas unbuilt (fcitx5-rime's own
    // deploy at its start reading the old schema list) is asked for again; at most three times.
    void unbuiltAfterTheDeployIsAskedAgain()
    {
        m_frontEnds.isInstalled = { true, false };
        m_frontEnds.isRunning = { true, false };
        RimeSetup setup(m_frontEnds, m_clock);
        setup.clickInstall();
        QCOMPARE(m_frontEnds.redeploys.size(), 1);
        // user.yaml has not been written, so no deploy has ended since the request and nothing is
        // asked again.
        setup.refresh(); // no deploy has ended since
        QCOMPARE(m_frontEnds.redeploys.size(), 1);
        const qint64 asked = m_clock.nowUtc().toSecsSinceEpoch();
        // A build that ended five seconds after the request with nothing built: five refreshes see
        // the same build time and yield one more request, as each new request needs a deploy that
        // ended after the last one.
        write(fcitxFolder() + "/user.yaml",
            "var:\n  last_build_time: " + QByteArray::number(asked + 5) + '\n');
        for (int look = 0; look < 5; ++look)
            setup.refresh();
        QCOMPARE(m_frontEnds.redeploys.size(), 2);
        // A minute later a newer build with every schema built: no further request, and the set-up
        // stops waiting.
        m_clock.advance(60000);
        write(fcitxFolder() + "/user.yaml",
            "var:\n  last_build_time: " + QByteArray::number(asked + 70) + '\n');
        deployIn(fcitxFolder());
        setup.refresh();
        QCOMPARE(m_frontEnds.redeploys.size(), 2);
        QVERIFY(setup.display().enabled);
        QVERIFY(!setup.display().awaitingDeploy);
    }

    // After the redeploy is asked for, the window looks again until the schemas are built, and
    // gives up after DeployChecks looks.
    void awaitsTheDeployUntilBuilt_data()
    {
        QTest::addColumn<bool>("built");
        QTest::newRow("built") << true;
        QTest::newRow("never built") << false;
    }

    void awaitsTheDeployUntilBuilt()
    {
        QFETCH(bool, built);
        m_frontEnds.isInstalled = { true, false };
        m_frontEnds.isRunning = { true, false };
        RimeSetup setup(m_frontEnds, m_clock);
        QVERIFY(!setup.display().awaitingDeploy);
        setup.clickInstall();
        QVERIFY(setup.display().awaitingDeploy);
        QVERIFY(setup.display().statusText.contains(QStringLiteral("正在部署双打方案")));
        if (built)
            deployIn(fcitxFolder());
        // Without a build, DeployChecks minus one refreshes each still find it waiting; the
        // refresh after the loop is the last look and gives up. With a build the loop is skipped
        // and that one refresh finds the schemas built.
        for (int look = 1; look < RimeSetup::DeployChecks && !built; ++look) {
            setup.refresh();
            QVERIFY(setup.display().awaitingDeploy);
        }
        setup.refresh();
        QVERIFY(!setup.display().awaitingDeploy);
        QCOMPARE(setup.display().enabled, built);
        QVERIFY(setup.display().statusText.contains(
            built ? QStringLiteral("已启用") : QStringLiteral("还没有启用")));
    }
};

} // namespace ime

QTEST_GUILESS_MAIN(ime::RimeSetupTest)
#include "tst_rimesetup.moc"
