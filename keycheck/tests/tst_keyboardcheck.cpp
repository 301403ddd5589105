// The keyboard check heard through keyboards that lose chosen sets of keys: which combinations
// arrive, what is kept of those that do not, and how a combination is left (all keys up after
// arriving, skipping, or holding too long).
#include "checkscript.h"
#include "keycheck/logic/checktexts.h"

#include <QSignalSpy>
#include <QTest>

using keycheck::KeyboardCheck;
using Phase = KeyboardCheck::Phase;

class TestKeyboardCheck : public QObject {
    Q_OBJECT
private slots:
    void combinationsAsTheKeyboardReportsThem_data()
    {
        QTest::addColumn<QStringList>("ghosting");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("results");

        const QStringList allArrived { "D+F|D+F|1", "J+K|J+K|1", "S+D|S+D|1", "D+F+J+K|D+F+J+K|1" };
        QTest::newRow("drops nothing") << QStringList {} << "DF JK SD JKDF" << allArrived;
        QTest::newRow("drops J+K+D+F, held past the time-out")
            << QStringList { "JKDF" } << "DF JK SD +J +K +D +F wait:5000 -J -K -D -F"
            << QStringList { "D+F|D+F|1", "J+K|J+K|1", "S+D|S+D|1", "D+F+J+K|D+J+K|0" };
        QTest::newRow("drops J+K+D+F, skipped with the space bar")
            << QStringList { "JKDF" } << "DF JK SD +J +K +D +F space -J -K -D -F"
            << QStringList { "D+F|D+F|1", "J+K|J+K|1", "S+D|S+D|1", "D+F+J+K|D+J+K|0" };
        QTest::newRow("drops a two-key chord")
            << QStringList { "SD" } << "DF JK +S +D wait:5000 -S -D JKDF"
            << QStringList { "D+F|D+F|1", "J+K|J+K|1", "S+D|S|0", "D+F+J+K|D+F+J+K|1" };
        // Another set of keys does not stand in the way of the combinations.
        QTest::newRow("drops a set no combination holds")
            << QStringList { "SDF" } << "DF JK SD JKDF" << allArrived;
        QTest::newRow("a key pressed twice over is no second key")
            << QStringList {} << "+D +D +D +F +F -D -F JK SD JKDF" << allArrived;
        QTest::newRow("skipped with nothing pressed")
            << QStringList {} << "skip JK SD JKDF"
            << QStringList { "D+F||0", "J+K|J+K|1", "S+D|S+D|1", "D+F+J+K|D+F+J+K|1" };
        // The learner gives up on D+F with D still down: J+K struck meanwhile counts for
        // nothing, and S+D is no J+K.
        QTest::newRow("keys held over from a skip count for nothing")
            << QStringList {} << "+D skip +J +K -J -K -D SD" << QStringList { "D+F|D|0" };
        QTest::newRow("the most keys at once are kept, not the last")
            << QStringList { "JKDF" } << "DF JK SD +J +K +D -D -K +F skip -J -F"
            << QStringList { "D+F|D+F|1", "J+K|J+K|1", "S+D|S+D|1", "D+F+J+K|D+J+K|0" };
        // Each try is timed from its first key: two tries of three seconds are no time-out.
        QTest::newRow("letting go starts the time anew")
            << QStringList {} << "+D wait:3000 -D +F wait:3000 +D -D -F JK SD JKDF" << allArrived;
        QTest::newRow("a try just short of the time-out")
            << QStringList {} << "+D wait:4999 +F -D -F JK SD JKDF" << allArrived;
        // Skipping a combination that arrived while its keys are let go keeps it as arrived.
        QTest::newRow("skipped after arriving")
            << QStringList {} << "+D +F skip -D -F JK SD JKDF" << allArrived;
    }
    void combinationsAsTheKeyboardReportsThem()
    {
        QFETCH(QStringList, ghosting);
        QFETCH(QString, script);
        QFETCH(QStringList, results);
        CheckScript fixture(ghosting);
        QSignalSpy finished(&fixture.check, &KeyboardCheck::finished);
        fixture.run(script);
        QCOMPARE(fixture.results(), results);
        const bool allDone = results.size() == fixture.check.count();
        QCOMPARE(fixture.check.phase() == Phase::Finished, allDone);
        QCOMPARE(finished.size(), allDone ? 1 : 0);
        QStringList failures;
        for (const QString& result : results) {
            if (result.endsWith(QLatin1String("|0")))
                failures.append(result.section(u'|', 0, 0));
        }
        QStringList reportedFailures;
        for (const record::CheckedCombination& failure : fixture.check.failures())
            reportedFailures.append(chords::keysText(failure.keys));
        QCOMPARE(reportedFailures, failures);
    }

    // What the check shows along one combination: the keys reported down now, the phase, and that
    // it moves on only when every key is up.
    void followsTheKeysOfOneCombination()
    {
        CheckScript fixture({ "JKDF" });
        fixture.run("DF JK SD");
        QCOMPARE(fixture.check.index(), 3);
        QCOMPARE(fixture.check.current(), (chords::KeyList { 'D', 'F', 'J', 'K' }));
        fixture.run("+J +K");
        QCOMPARE(fixture.check.reportedNow(), (chords::KeyList { 'J', 'K' }));
        QVERIFY(fixture.check.isHeld('J'));
        fixture.run("+D +F");
        QVERIFY(!fixture.check.isHeld('F')); // lost by the keyboard
        QCOMPARE(fixture.check.phase(), Phase::Holding);
        QCOMPARE(fixture.check.mostReported(), (chords::KeyList { 'D', 'J', 'K' }));
        fixture.run("wait:4000");
        QCOMPARE(fixture.check.phase(), Phase::Holding);
        fixture.run("wait:1000");
        QCOMPARE(fixture.check.phase(), Phase::Finished);
        QCOMPARE(fixture.check.lastEnding(), KeyboardCheck::Ending::TimedOut);
    }

    void arrivalWaitsForEveryKeyUp()
    {
        CheckScript fixture;
        fixture.run("+D +F");
        QCOMPARE(fixture.check.phase(), Phase::Arrived);
        QCOMPARE(fixture.check.arrivalSpreadMs(), 10u); // the events' own times, 10 ms apart
        fixture.run("-D");
        QCOMPARE(fixture.check.index(), 0);
        fixture.run("wait:9000"); // an arrived combination never times out
        QCOMPARE(fixture.check.results().size(), 0);
        fixture.run("-F");
        QCOMPARE(fixture.check.index(), 1);
        QCOMPARE(fixture.check.phase(), Phase::Holding);
        QCOMPARE(fixture.check.lastEnding(), KeyboardCheck::Ending::Arrived);
    }

    // D+F arrives with J held beside it: the check moves on when J too is up.
    void aKeyBeyondTheCombinationHoldsTheNextOneBack()
    {
        CheckScript fixture;
        fixture.run("+D +J +F -D -F");
        QCOMPARE(fixture.check.index(), 0);
        QCOMPARE(fixture.check.phase(), Phase::Arrived);
        fixture.run("-J");
        QCOMPARE(fixture.check.index(), 1);
        QCOMPARE(fixture.results(), QStringList { "D+F|D+F|1" });
    }

    // A held space bar repeats: one skip a press.
    void aHeldSpaceBarSkipsOnce()
    {
        CheckScript fixture;
        fixture.press(platform::vk::Space);
        fixture.press(platform::vk::Space);
        fixture.press(platform::vk::Space);
        QCOMPARE(fixture.check.index(), 1);
        fixture.release(platform::vk::Space);
        fixture.run("space");
        QCOMPARE(fixture.check.index(), 2);
        QCOMPARE(fixture.check.phase(), Phase::Holding);
    }

    void restartForgetsTheResults()
    {
        CheckScript fixture;
        fixture.run("DF skip SD JKDF");
        QCOMPARE(fixture.check.phase(), Phase::Finished);
        fixture.run("+J"); // the keys of the finished check change nothing
        fixture.check.restart();
        QCOMPARE(fixture.check.phase(), Phase::Releasing);
        QVERIFY(fixture.check.results().isEmpty());
        fixture.run("-J DF");
        QCOMPARE(fixture.results(), QStringList { "D+F|D+F|1" });
    }

    void texts_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<QString>("status");
        QTest::newRow("at the start") << ""
                                      << "请同时按住: D + F"
                                      << "第 1 / 4 项"
                                      << "按下这些键并按住, 直到它们全部显示为按下; 按空格键跳过.";
        QTest::newRow("one key down") << "+D"
                                      << "请同时按住: D + F"
                                      << "第 1 / 4 项"
                                      << "已送达 1 / 2 个键, 还差: F";
        QTest::newRow("arrived") << "+D +F"
                                 << "请同时按住: D + F"
                                 << "第 1 / 4 项"
                                 << "全部送达 (先后相差 10 毫秒), 松开所有的键进入下一项.";
        QTest::newRow("skipped with a key down") << "+D skip"
                                                 << "请先松开所有的键"
                                                 << "第 2 / 4 项"
                                                 << "上一项已跳过. 松开之后再按下一项的键.";
        QTest::newRow("timed out, let go")
            << "+D wait:5000 -D"
            << "请同时按住: J + K"
            << "第 2 / 4 项"
            << "上一项按住 5 秒仍未全部送达, 已记下. 按下这些键并按住, 直到它们全部显示为按下; "
               "按空格键跳过.";
        QTest::newRow("finished") << "DF JK SD JKDF"
                                  << "检测完毕"
                                  << "共 4 项"
                                  << "检测已结束, 结果见下.";
    }
    void texts()
    {
        QFETCH(QString, script);
        CheckScript fixture;
        fixture.run(script);
        QTEST(keycheck::instructionText(fixture.check), "instruction");
        QTEST(keycheck::progressText(fixture.check), "progress");
        QTEST(keycheck::statusText(fixture.check), "status");
    }

    void summary_data()
    {
        QTest::addColumn<int>("combinations");
        QTest::addColumn<int>("failed");
        QTest::addColumn<QString>("text");
        QTest::newRow("all arrived") << 124 << 0 << "共检测 124 项, 全部组合均能送达";
        QTest::newRow("some lost") << 124 << 3 << "共检测 124 项, 3 项按键未能全部送达";
    }
    void summary()
    {
        QFETCH(int, combinations);
        QFETCH(int, failed);
        QTEST(keycheck::summaryText(combinations, failed), "text");
    }
};

QTEST_GUILESS_MAIN(TestKeyboardCheck)
#include "tst_keyboardcheck.moc"
