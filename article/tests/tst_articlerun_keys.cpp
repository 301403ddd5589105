// SPDX-License-Identifier: GPL-3.0-or-later
// Which keys make the article run's chords: a key-up whose key-down came elsewhere (the Return
// that closed a message box) processes nothing, keys lost with the keyboard leave no trace in the
// chords after, and the keys held when the window has the keyboard again belong to no chord.
#include "article/logic/articlerun.h"
#include "platform/testing/scriptedtime.h"
#include "platform/virtualkeys.h"
#include "record/reader.h"
#include "record/recorder.h"
#include "record/testing/recordfolder.h"
#include "recordinglistener.h"
#include "tables.h"

#include <QTest>

using namespace article;
namespace vk = platform::vk;

namespace {

// A run over 妈妈 (ma) in shuangpin, every chord recorded.
struct KeysRun {
    KeysRun()
        : table(shuangpinTable({ { "|ma|", "妈" } }))
        , run(table, ticks)
    {
        run.setListener(&view);
        run.setRecorder(&recorder);
        run.setSourceText(QStringLiteral("妈妈"));
        run.clickStart();
    }

    // "+X" a key-down, "-X" a key-up ("Enter", "Shift" by name), "*" the window loses the
    // keyboard, "~" it has it again with the keys after the sign held ("~^" for Shift).
    void play(const QStringList& events)
    {
        auto code = [](QStringView name) {
            if (name == u"Enter")
                return vk::Enter;
            if (name == u"Shift" || name == u"^")
                return vk::Shift;
            return int(name[0].unicode());
        };
        for (const QString& event : events) {
            if (event == u"*") {
                run.releaseAllKeys();
            } else if (event.startsWith(u'~')) {
                vk::KeySet held;
                for (qsizetype i = 1; i < event.size(); ++i)
                    held.set(size_t(code(QStringView(event).mid(i, 1))));
                run.keysRegained(held);
            } else if (event[0] == u'+') {
                run.keyDown(code(QStringView(event).mid(1)));
            } else {
                run.keyUp(code(QStringView(event).mid(1)));
            }
        }
    }

    // The keys of the chords recorded.
    QStringList recordedChords()
    {
        run.windowClosing();
        folder.session->waitForWrites();
        record::RecordReader reader(folder.recordPath());
        if (!reader.open())
            return { QStringLiteral("no record") };
        QStringList chords;
        for (const record::ReadStroke& stroke : reader.strokes(reader.runs(0).value(0).id))
            chords << stroke.keys;
        return chords;
    }

    codetables::CodeTable table;
    platform::testing::ManualTickCounter ticks { 1000 };
    RecordingListener view;
    ArticleRun run;
    record::testing::RecordFolder folder;
    record::RunRecorder recorder { &folder.newSession(), ticks };
};

// m with the left hand (W+E), a with the right (J+K): 妈.
const QStringList Ma { "+W", "+E", "+J", "+K", "-W", "-E", "-J", "-K" };

} // namespace

class TestArticleRunKeys : public QObject {
    Q_OBJECT
private slots:
    void theChordsOfKeyEvents_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("chords");
        QTest::addColumn<qsizetype>("typed"); // characters typed
        QTest::newRow("the key-up of the Return that closed a message box")
            << Ma + QStringList { "-Enter" } << QStringList { "W+E+J+K" } << qsizetype(1);
        QTest::newRow("keys lost to a message box, their key-ups later")
            << QStringList { "+W", "+E", "+J", "*", "-W", "-E", "-J" } + Ma
            << QStringList { "W+E+J+K" } << qsizetype(1);
        QTest::newRow("keys lost in the middle of the next chord")
            << QStringList { "+J", "*", "+W", "+E", "-J", "+J", "+K", "-W", "-E", "-J", "-K" }
            << QStringList { "W+E+J+K" } << qsizetype(1);
        QTest::newRow("a key held through a change of window") << QStringList {
            "+J", "*", "~J", "+J", "+W", "+E", "-J", "+J", "+K", "-W", "-E", "-J", "-K"
        } + Ma << QStringList { "W+E+J+K", "W+E+J+K" } << qsizetype(2);
    }
    void theChordsOfKeyEvents()
    {
        QFETCH(QStringList, events);
        KeysRun f;
        f.play(events);
        QTEST(f.run.typedCount(), "typed");
        QTEST(f.recordedChords(), "chords");
    }

    // Shift held when the window has the keyboard again counts as down, until its key-up.
    void shiftFollowsTheKeyboardWhenItComesBack()
    {
        KeysRun f;
        f.run.setCodeKind(CodeKind::English);
        f.play({ "+Shift", "*", "~^" });
        QVERIFY(f.run.shiftDown());
        f.play({ "-Shift", "+Shift", "*", "~" });
        QVERIFY(!f.run.shiftDown());
    }
};

QTEST_GUILESS_MAIN(TestArticleRunKeys)
#include "tst_articlerun_keys.moc"
