// SPDX-License-Identifier: GPL-3.0-or-later
// The report after a run in the learner's words.
#include "report/reporttexts.h"

#include <QTest>

using namespace record;
using namespace report;

namespace {

// A completed both-hands run of 50 items in 55 strokes. Its accuracy is 100 × 50 / 55 ≈ 90.909,
// which is shown as "90.91%".
RunReport keyReport()
{
    RunReport report;
    report.window = Window::KeyPractice;
    report.hands = chords::KeyMode::BothHands;
    report.itemCount = 50;
    report.items = 50;
    report.completed = true;
    report.strokes = 55;
    report.accuracy = 100.0 * 50 / 55;
    report.perMinute = 42.5;
    report.recentRuns = 10;
    report.recentAccuracy = 95;
    report.recentPerMinute = 38.25;
    // The tuples with 5 and 3, 4 and 3, and 2 and 1 are shown as 60%, 75% and 50%. The last number
    // is a reaction time in ms, used only when the weakest are the slowest.
    report.weakest = { { chords::Hand::Left, u'q', 5, 3, 900 },
        { chords::Hand::Right, u'b', 4, 3, 700 }, { chords::Hand::Left, u'w', 2, 1, 500 } };
    report.confusions = { { chords::Hand::Left, u'q', u'w', 2 } };
    return report;
}

} // namespace

class TestReportTexts : public QObject {
    Q_OBJECT
private slots:
    void reports_data()
    {
        QTest::addColumn<RunReport>("report");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<ReportRow>>("figures");
        QTest::addColumn<QString>("recentNote");
        QTest::addColumn<QString>("weakest");
        QTest::addColumn<QString>("confusions");
        QTest::addColumn<QString>("practise"); // the left hand's letters, "|", the right hand's

        // The expected practise text "qw|b" shows that w joins q on the left while b stands alone
        // on the right.
        QTest::newRow("key practice, to the end")
            << keyReport() << "本次练习完成: 50 个"
            << QList<ReportRow> { { "速度", "42.5 个/分", "38.25 个/分" },
                   { "正确率", "90.91%", "95%" } }
            << "对比: 此前最近 10 次双手练习的平均"
            << "薄弱字母: 左手 q 60%, 右手 b 75%, 左手 w 50%"
            << "常见打错: 左手 q 打成 w (2 次)"
            << "qw|b";

        // A stopped left-hand run with no earlier runs. Resetting the recent figures makes both
        // recent cells the dash. Its single weakest letter is right 5 of 5 and marked slowest, so
        // 1260 ms is shown as "1.3 秒".
        RunReport first = keyReport();
        first.completed = false;
        first.items = 12;
        first.hands = chords::KeyMode::LeftHand;
        first.recentRuns = 0;
        first.recentAccuracy.reset();
        first.recentPerMinute.reset();
        first.weakest = { { chords::Hand::Left, u'q', 5, 5, 1260 } };
        first.weakestAreSlowest = true;
        first.confusions.clear();
        QTest::newRow("the first run of its kind, stopped, nothing wrong")
            << first << "本次练习中途停止: 12 / 50 个"
            << QList<ReportRow> { { "速度", "42.5 个/分", "—" }, { "正确率", "90.91%", "—" } }
            << "此前还没有左手练习, 没有可对比的平均"
            << "没有打错的字母; 最慢的: 左手 q 1.3 秒"
            << "没有把一个字母打成另一个."
            << "q|";

        // An article run with no items typed and the weakest list cleared. Its weakest text is
        // empty and no letters are left to practise. The confusions are kept, so that text still
        // appears. The Shuangpin code kind picks the kind name used in the note.
        RunReport article = keyReport();
        article.window = Window::Article;
        article.hands.reset();
        article.codeKind = codetables::CodeKind::Shuangpin;
        article.itemCount = 2580;
        article.items = 0;
        article.completed = false;
        article.accuracy = 0;
        article.perMinute = 0;
        article.weakest.clear();
        article.recentRuns = 3;
        QTest::newRow("an article stopped before its first character")
            << article << "本次练习中途停止: 0 / 2580 字"
            << QList<ReportRow> { { "速度", "0 字/分", "38.25 字/分" }, { "正确率", "0%", "95%" } }
            << "对比: 此前最近 3 次双拼文章练习的平均"
            << ""
            << "常见打错: 左手 q 打成 w (2 次)"
            << "|";
    }
    void reports()
    {
        QFETCH(RunReport, report);
        QFETCH(QString, title);
        QFETCH(QList<ReportRow>, figures);
        QFETCH(QString, recentNote);
        QFETCH(QString, weakest);
        QFETCH(QString, confusions);
        QFETCH(QString, practise);
        const ReportDisplay display = reportDisplay(report);
        QCOMPARE(display.title, title);
        QCOMPARE(display.figures, figures);
        QCOMPARE(display.recentNote, recentNote);
        QCOMPARE(display.weakest, weakest);
        QCOMPARE(display.confusions, confusions);
        // Joining both hands with "|" checks them in one compare, including a side that is empty.
        QCOMPARE(display.practiseLeft + u'|' + display.practiseRight, practise);
    }

    // The items of a key practice run with the line above them; none for an article.
    void theItemsWithTheirMistakes()
    {
        RunReport report = keyReport();
        // The expected heading counts two of these three items as mistaken. The later single "ab"
        // is counted as typed right.
        report.practised
            = { { "ab", {}, false, {} }, { "cd", { "cq" }, false, {} }, { "ef", {}, true, {} } };
        ReportDisplay shown = reportDisplay(report);
        QCOMPARE(shown.items, report.practised);
        QCOMPARE(
            shown.itemsHeading, QStringLiteral("练习的 3 项中 2 项有错(标红,括号里是打成的):"));
        report.practised = { { "ab", {}, false, {} } };
        QCOMPARE(reportDisplay(report).itemsHeading, QStringLiteral("练习的 1 项全部一次打对:"));
        // With nothing practised, the heading stays empty.
        report.practised.clear();
        QVERIFY(reportDisplay(report).itemsHeading.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestReportTexts)
#include "tst_reporttexts.moc"
