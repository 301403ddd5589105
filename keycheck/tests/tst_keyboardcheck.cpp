// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard check heard through keyboards that lose chosen sets of keys: which combinations
// arrive, what is kept of those that do not, how a combination is left (all keys up after
// arriving, skipping, or holding too long: only the last blames the keyboard), which keyboards
// the quick and the full check find wanting, and how a check stops and goes on.
#include "checkscript.h"
#include "keycheck/logic/checktexts.h"

#include <QTest>

using keycheck::KeyboardCheck;
using Phase = KeyboardCheck::Phase;
Q_DECLARE_METATYPE(record::CheckKind)

class TestKeyboardCheck : public QObject {
    Q_OBJECT
private slots:
    void combinationsAsTheKeyboardReportsThem_data()
    {
        QTest::addColumn<QStringList>("ghosting");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("results");

        const QStringList allArrived { "D+F|D+F|arrived", "J+K|J+K|arrived", "S+D|S+D|arrived",
            "D+F+J+K|D+F+J+K|arrived" };
        QTest::newRow("drops nothing") << QStringList {} << "DF JK SD JKDF" << allArrived;
        QTest::newRow("drops J+K+D+F, held past the time-out")
            << QStringList { "JKDF" } << "DF JK SD +J +K +D +F wait:5000 -J -K -D -F"
            << QStringList { "D+F|D+F|arrived", "J+K|J+K|arrived", "S+D|S+D|arrived",
                   "D+F+J+K|D+J+K|lost" };
        // The learner gave up: nothing is said of the keyboard, but what arrived is kept.
        QTest::newRow("drops J+K+D+F, skipped with the space bar")
            << QStringList { "JKDF" } << "DF JK SD +J +K +D +F space -J -K -D -F"
            << QStringList { "D+F|D+F|arrived", "J+K|J+K|arrived", "S+D|S+D|arrived",
                   "D+F+J+K|D+J+K|skipped" };
        QTest::newRow("drops a two-key chord")
            << QStringList { "SD" } << "DF JK +S +D wait:5000 -S -D JKDF"
            << QStringList { "D+F|D+F|arrived", "J+K|J+K|arrived", "S+D|S|lost",
                   "D+F+J+K|D+F+J+K|arrived" };
        // Another set of keys does not stand in the way of the combinations.
        QTest::newRow("drops a set no combination holds")
            << QStringList { "SDF" } << "DF JK SD JKDF" << allArrived;
        QTest::newRow("a key pressed twice over is no second key")
            << QStringList {} << "+D +D +D +F +F -D -F JK SD JKDF" << allArrived;
        QTest::newRow("skipped with nothing pressed")
            << QStringList {} << "skip JK SD JKDF"
            << QStringList { "D+F||skipped", "J+K|J+K|arrived", "S+D|S+D|arrived",
                   "D+F+J+K|D+F+J+K|arrived" };
        // The learner gives up on D+F with D still down: J+K struck meanwhile counts for
        // nothing, and S+D is no J+K.
        QTest::newRow("keys held over from a skip count for nothing")
            << QStringList {} << "+D skip +J +K -J -K -D SD" << QStringList { "D+F|D|skipped" };
        QTest::newRow("the most keys at once are kept, not the last")
            << QStringList { "JKDF" } << "DF JK SD +J +K +D -D -K +F wait:5000 -J -F"
            << QStringList { "D+F|D+F|arrived", "J+K|J+K|arrived", "S+D|S+D|arrived",
                   "D+F+J+K|D+J+K|lost" };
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
        fixture.run(script);
        QCOMPARE(fixture.results(), results);
        const bool allDone = results.size() == fixture.check.count();
        QCOMPARE(fixture.check.phase() == Phase::Finished, allDone);
        QCOMPARE(fixture.told.finishes, allDone ? 1 : 0);
        // Lost and skipped combinations apart, neither counted as the other.
        const auto endingIn = [&](const char* state) {
            QStringList all;
            for (const QString& result : results) {
                if (result.endsWith(QLatin1Char('|') + QLatin1String(state)))
                    all.append(result);
            }
            return all;
        };
        QCOMPARE(CheckScript::texts(fixture.check.failures()), endingIn("lost"));
        QCOMPARE(CheckScript::texts(fixture.check.skipped()), endingIn("skipped"));
    }

    // Every combination of a kind held through a keyboard that loses chosen sets of keys, each
    // lost one held past the time-out: the quick check never asks D+F+J+K, the full one does.
    void theKeyboardsEachCheckFindsWanting_data()
    {
        QTest::addColumn<QStringList>("ghosting");
        QTest::addColumn<record::CheckKind>("kind");
        QTest::addColumn<QStringList>("failures");
        const record::CheckKind quick = record::CheckKind::Quick, full = record::CheckKind::Full;
        QTest::newRow("a sound keyboard, quick") << QStringList {} << quick << QStringList {};
        QTest::newRow("a sound keyboard, full") << QStringList {} << full << QStringList {};
        QTest::newRow("loses D+F+J+K, quick") << QStringList { "DFJK" } << quick << QStringList {};
        QTest::newRow("loses D+F+J+K, full")
            << QStringList { "DFJK" } << full << QStringList { "D+F+J+K|D+F+J|lost" };
        // A stroke the quick check asks: both find it.
        QTest::newRow("loses S+D+J+K, quick")
            << QStringList { "SDJK" } << quick << QStringList { "S+D+J+K|S+D+J|lost" };
        QTest::newRow("loses S+D+J+K, full")
            << QStringList { "SDJK" } << full << QStringList { "S+D+J+K|S+D+J|lost" };
        QTest::newRow("loses M+, alone, full")
            << QStringList { "M," } << full << QStringList { "M+,|M|lost" };
        // T dropped while K and . are held: tw in practice. Only the full check strikes it.
        QTest::newRow("loses T with K and ., quick")
            << QStringList { "TK." } << quick << QStringList {};
        QTest::newRow("loses T with K and ., full")
            << QStringList { "TK." } << full << QStringList { "T+K+.|T+K|lost" };
        // Keys no chord holds, held with the other hand's: the quick check finds them too.
        QTest::newRow("loses H with Q, quick")
            << QStringList { "QH" } << quick << QStringList { "Q+H|Q|lost" };
        QTest::newRow("loses N with A, full")
            << QStringList { "AN" } << full << QStringList { "A+N|A|lost" };
    }
    void theKeyboardsEachCheckFindsWanting()
    {
        QFETCH(QStringList, ghosting);
        QFETCH(record::CheckKind, kind);
        CheckScript fixture(ghosting, keycheck::checkLists(), kind);
        QCOMPARE(fixture.check.count(), int(keycheck::checkLists().of(kind).size()));
        while (fixture.check.phase() != Phase::Finished)
            fixture.holdThrough();
        QCOMPARE(fixture.check.results().size(), fixture.check.count());
        QTEST(CheckScript::texts(fixture.check.failures()), "failures");
        QVERIFY(fixture.check.skipped().isEmpty());
    }

    // Stopped (停止 or Esc) and resumed, the check goes on at the combination not yet ended,
    // with what had ended kept; keys held over are let go first.
    void stopAndResume_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<Phase>("resumed");
        QTest::newRow("between combinations")
            << "DF stop" << 1 << QStringList { "D+F|D+F|arrived" } << Phase::Holding;
        QTest::newRow("with Esc") << "DF JK esc" << 2
                                  << QStringList { "D+F|D+F|arrived", "J+K|J+K|arrived" }
                                  << Phase::Holding;
        // Arrived and not yet let go of: kept as arrived.
        QTest::newRow("with the combination arrived")
            << "+D +F stop" << 1 << QStringList { "D+F|D+F|arrived" } << Phase::Releasing;
        // Part way: that combination is asked again.
        QTest::newRow("part way through a combination")
            << "DF +J stop -J" << 1 << QStringList { "D+F|D+F|arrived" } << Phase::Holding;
        QTest::newRow("after a skip and a lost one")
            << "skip +J wait:5000 -J stop" << 2 << QStringList { "D+F||skipped", "J+K|J|lost" }
            << Phase::Holding;
    }
    void stopAndResume()
    {
        QFETCH(QString, script);
        QFETCH(int, index);
        CheckScript fixture;
        fixture.run(script);
        QCOMPARE(fixture.check.phase(), Phase::Choosing);
        QVERIFY(fixture.check.resumable());
        QCOMPARE(fixture.check.index(), index);
        QTEST(fixture.results(), "results");
        QVERIFY(fixture.check.current().isEmpty());
        fixture.run("space JK skip"); // nothing while stopped
        QTEST(fixture.results(), "results");

        fixture.run("resume");
        QTEST(fixture.check.phase(), "resumed");
        QCOMPARE(fixture.check.index(), index);
        QCOMPARE(fixture.check.current(), CheckScript::fewCombinations().quick[index]);
        fixture.run("-D -F");
        while (fixture.check.phase() != Phase::Finished)
            fixture.holdThrough();
        QTEST(fixture.results().first(index), "results");
        QCOMPARE(fixture.results().size(), 4);
    }

    // Nothing ended, nothing to go on with; a check begun anew forgets the one stopped.
    void whatCannotBeResumed()
    {
        CheckScript fixture;
        fixture.run("+D stop -D");
        QVERIFY(!fixture.check.resumable());
        fixture.run("resume");
        QCOMPARE(fixture.check.phase(), Phase::Choosing);
        fixture.check.start(record::CheckKind::Quick);
        fixture.run("DF JK stop");
        fixture.check.start(record::CheckKind::Full);
        QVERIFY(fixture.check.results().isEmpty());
        QCOMPARE(fixture.check.current(), (chords::KeyList { 'D', 'F' }));
        QCOMPARE(fixture.check.count(), 5);
        while (fixture.check.phase() != Phase::Finished)
            fixture.holdThrough();
        fixture.run("stop");
        QCOMPARE(fixture.check.phase(), Phase::Choosing);
        QVERIFY(!fixture.check.resumable());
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
        QCOMPARE(fixture.results(), QStringList { "D+F|D+F|arrived" });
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
        fixture.check.start(record::CheckKind::Quick);
        QCOMPARE(fixture.check.phase(), Phase::Releasing);
        QVERIFY(fixture.check.results().isEmpty());
        fixture.run("-J DF");
        QCOMPARE(fixture.results(), QStringList { "D+F|D+F|arrived" });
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
                                      << "已送达 1 / 2 个键, 还差: F; 按住不放, 5 秒后记为未送达.";
        QTest::newRow("arrived") << "+D +F"
                                 << "请同时按住: D + F"
                                 << "第 1 / 4 项"
                                 << "全部送达 (先后相差 10 毫秒), 松开所有的键进入下一项.";
        QTest::newRow("skipped with a key down") << "+D skip"
                                                 << "请先松开所有的键"
                                                 << "第 2 / 4 项"
                                                 << "上一项已跳过. 松开之后再按下一项的键.";
        QTest::newRow("timed out, let go") << "+D wait:5000 -D"
                                           << "请同时按住: J + K"
                                           << "第 2 / 4 项"
                                           << "上一项按住 5 秒仍未全部送达, 已记为未送达. "
                                              "按下这些键并按住, 直到它们全部显示为按下; "
                                              "按空格键跳过.";
        QTest::newRow("stopped") << "DF stop"
                                 << "检测已停止"
                                 << "快速检测: 已完成 1 / 4 项"
                                 << "逐项同时按住所示的键, 看键盘能否把它们全部送达. 随时可以停止 "
                                    "(Esc), 下次从停下的地方继续.";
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

    // Skipped combinations were not checked: they are told apart and left out of the failures.
    void summary_data()
    {
        QTest::addColumn<int>("combinations");
        QTest::addColumn<int>("failed");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("all arrived") << 124 << 0 << 0 << "共检测 124 项, 全部组合均能送达"
                                     << "";
        QTest::newRow("some lost") << 124 << 3 << 0 << "共检测 124 项, 3 项按键未能全部送达"
                                   << "下列组合的键未能全部送达, 练习时请留意:";
        QTest::newRow("some skipped")
            << 124 << 0 << 2 << "共 124 项, 跳过 2 项, 检测的 122 项全部能送达"
            << "下列组合已跳过, 没有检测; 重新检测时可以再试:";
        QTest::newRow("some of each")
            << 268 << 1 << 2 << "共 268 项, 跳过 2 项, 检测的 266 项中 1 项按键未能全部送达"
            << "下列组合的键未能全部送达 (练习时请留意), 或已跳过 (没有检测):";
    }
    void summary()
    {
        QFETCH(int, combinations);
        QFETCH(int, failed);
        QFETCH(int, skipped);
        QTEST(keycheck::summaryText(combinations, failed, skipped), "text");
        if (failed + skipped > 0)
            QTEST(keycheck::listedTitle(failed, skipped), "title");
    }

    // What the choice says of each check: how many combinations, about how long, and where a
    // stopped one goes on.
    void theChoice()
    {
        const keycheck::CheckLists lists = keycheck::checkLists();
        CheckScript fixture({}, lists, std::nullopt);
        keycheck::ChoiceDisplay shown = keycheck::choiceDisplay(fixture.check);
        QVERIFY(shown.quick.startsWith(QStringLiteral("191 项, 约 9 分钟: ")));
        QCOMPARE(shown.full,
            QStringLiteral("822 项, 约 35 分钟: 快速检测的全部组合, 再加上键位练习中双手同时击打的"
                           "每一种组合 (左手每个字母配右手每个字母, 全都在内)."));
        QVERIFY(!shown.resumable);
        fixture.check.start(record::CheckKind::Full);
        for (int i = 0; i < 10; ++i)
            fixture.holdThrough();
        fixture.run("stop");
        shown = keycheck::choiceDisplay(fixture.check);
        QVERIFY(shown.resumable);
        QCOMPARE(shown.resume,
            QStringLiteral("上次的完整检测停在第 11 / %1 项, 还剩约 35 分钟.")
                .arg(lists.full.size()));
    }

    void minutes_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "约 1 分钟";
        QTest::newRow("a minute") << 60 << "约 1 分钟";
        QTest::newRow("a second more") << 61 << "约 2 分钟";
        QTest::newRow("the quick check") << 328 << "约 6 分钟";
    }
    void minutes()
    {
        QFETCH(int, seconds);
        QTEST(keycheck::minutesText(seconds), "text");
    }
};

QTEST_GUILESS_MAIN(TestKeyboardCheck)
#include "tst_keyboardcheck.moc"
