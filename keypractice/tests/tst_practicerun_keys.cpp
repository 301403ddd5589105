// SPDX-License-Identifier: GPL-3.0-or-later
// Which keys make the key practice run's strokes: a key-up whose key-down came elsewhere (the
// Return that closed a message box) judges nothing, keys lost with the keyboard leave no trace in
// the strokes after, a key struck again after its key-up is a new key, and the keys held when the
// window has the keyboard again are drawn down but belong to no stroke.
#include "platform/virtualkeys.h"
#include "record/reader.h"
#include "record/recorder.h"
#include "record/testing/recordfolder.h"
#include "runfixture.h"

#include <QTest>

using namespace keypractice;

namespace {

// The run of items "ma" (W+E with J+K), with the verdict line on and every stroke recorded.
struct KeysRun : RunFixture {
    KeysRun()
    {
        run.setRecorder(&recorder);
        run.clickVerdict(true);
        start(chords::KeyMode::BothHands, QStringList(5, QStringLiteral("ma")));
    }

    // "+X" a key-down, "-X" a key-up ("Enter" for the Return key), "*" the window loses the
    // keyboard, "~" it has it again with the keys after the sign held.
    void play(const QStringList& events)
    {
        for (const QString& event : events) {
            if (event == u"*") {
                run.releaseAllKeys();
                continue;
            }
            if (event.startsWith(u'~')) {
                platform::vk::KeySet held;
                for (const QChar key : event.mid(1))
                    held.set(key.unicode());
                run.keysRegained(held);
                continue;
            }
            const QStringView name = QStringView(event).mid(1);
            const int key = name == u"Enter" ? platform::vk::Enter : name[0].unicode();
            if (event[0] == u'+')
                run.keyDown(key, at += 5);
            else
                run.keyUp(key);
        }
    }

    // The recorded strokes as their keys, "!" for one begun over the stroke before.
    QStringList recordedStrokes()
    {
        run.clickEndExe();
        folder.session->waitForWrites();
        record::RecordReader reader(folder.recordPath());
        if (!reader.open())
            return { QStringLiteral("no record") };
        const QList<record::RunRow> runs = reader.runs(0);
        QStringList strokes;
        for (const record::ReadStroke& stroke : reader.strokes(runs.value(0).id))
            strokes << stroke.keys + QLatin1String(stroke.overlap ? "!" : "");
        return strokes;
    }

    quint64 at = 0;
    record::testing::RecordFolder folder;
    record::RunRecorder recorder { &folder.newSession(), ticks };
};

const QStringList RightStroke { "+W", "+E", "+J", "+K", "-W", "-E", "-J", "-K" };

} // namespace

class TestPracticeRunKeys : public QObject {
    Q_OBJECT
private slots:
    void theStrokesOfKeyEvents_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("strokes");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("verdict");
        // After the closing question or the eleven-keys message, answered with Return.
        QTest::newRow("the key-up of the Return that closed a message box")
            << RightStroke + QStringList { "-Enter" } << QStringList { "W+E+J+K" } << 1
            << "实按 W+E+J+K 相隔 15 ms";
        QTest::newRow("keys lost to a message box, their key-ups later")
            << QStringList { "+W", "+E", "+J", "*", "-W", "-E", "-J" } + RightStroke
            << QStringList { "W+E+J+K" } << 1 << "实按 W+E+J+K 相隔 15 ms";
        QTest::newRow("keys lost in the middle of the next stroke")
            << QStringList { "+W", "+E", "*", "+J", "+K", "-W", "-J", "-E", "-K" }
            << QStringList { "J+K" } << 0 << "左手少按 W+E,  实按 J+K 相隔 5 ms";
        // W, E and J let go and struck again while K of the chord is held: keys of that chord
        // still, no stroke of their own.
        QTest::newRow("a chord struck again over its last key") << QStringList {
            "+W", "+E", "+J", "+K", "-W", "-E", "-J", "+W", "+E", "+J", "-K", "-W", "-E", "-J"
        } << QStringList { "W+E+J+K" } << 1 << "实按 W+E+J+K 相隔 15 ms";
        // The next item's keys struck while K of the last chord is held: that stroke's keys.
        QTest::newRow("a chord struck over the last one's last key")
            << QStringList { "+W", "+E", "+J", "+K", "-W", "-E", "-J", "+W", "+E", "+J", "+A", "-W",
                   "-K", "-E", "-J", "-A" }
            << QStringList { "W+E+J+K", "A!" } << 1
            << "上一击未松开,  左手少按 W+E、多按 A,  右手少按 J+K,  实按 A";
        QTest::newRow("a key held while the keyboard was away, let go there")
            << QStringList { "+J", "*", "~" } + RightStroke << QStringList { "W+E+J+K" } << 1
            << "实按 W+E+J+K 相隔 15 ms";
        QTest::newRow("a key held through the change, let go after") << QStringList {
            "+J", "*", "~J", "+J", "+W", "+E", "-J", "+J", "+K", "-W", "-E", "-J", "-K"
        } << QStringList { "W+E+J+K" } << 1 << "实按 W+E+J+K 相隔 15 ms";
    }
    void theStrokesOfKeyEvents()
    {
        QFETCH(QStringList, events);
        KeysRun f;
        f.play(events);
        QTEST(f.run.display().verdictLine.text(), "verdict");
        QTEST(f.run.rightCount(), "right");
        QTEST(f.recordedStrokes(), "strokes");
    }

    // Nothing of a key-up that belongs to no stroke shows: no verdict, no rings, no count.
    void aKeyUpOfNothingChangesNothingShown()
    {
        KeysRun f;
        f.run.clickHintAfterMistake(true);
        f.play(RightStroke);
        const RunDisplay before = f.run.display();
        f.play({ "-Enter", "-W", "-A" });
        const RunDisplay& after = f.run.display();
        QCOMPARE(after.verdictLine, before.verdictLine);
        QCOMPARE(after.lblAlph, before.lblAlph);
        QCOMPARE(after.lblAlphColour, before.lblAlphColour);
        QCOMPARE(after.lblCharCur, before.lblCharCur);
        for (int ring = 0; ring < int(after.ShpPos.size()); ++ring)
            QCOMPARE(after.ShpPos[ring].visible, before.ShpPos[ring].visible);
        QCOMPARE(f.run.doneCount(), 1);
    }

    // The drawn keyboard follows the window system when the window has the keyboard again.
    void theKeysHeldAreDrawnWhenTheKeyboardComesBack()
    {
        KeysRun f;
        const auto& drawn = f.run.display().keyDown;
        const int j = f.run.keyModel().keyIndex('J'), k = f.run.keyModel().keyIndex('K');
        f.play({ "+J", "+K", "*" });
        QVERIFY(!drawn[j] && !drawn[k]);
        f.play({ "~J" });
        QVERIFY(drawn[j]);
        QVERIFY(!drawn[k]);
        f.play({ "-K" }); // let go elsewhere: nothing to draw or judge
        QVERIFY(!drawn[k]);
        f.play({ "-J" });
        QVERIFY(!drawn[j]);
        QCOMPARE(f.run.chordKeys().heldCount(), 0);
        QCOMPARE(f.recordedStrokes(), QStringList {});
    }
};

QTEST_GUILESS_MAIN(TestPracticeRunKeys)
#include "tst_practicerun_keys.moc"
