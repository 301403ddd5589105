// SPDX-License-Identifier: GPL-3.0-or-later
// A run's and a stroke's texts in the tables of the window.
#include "runrows.h"
#include "stats/logic/runtexts.h"

#include <QTest>

using namespace stats;
using record::ReadStroke;
using record::RunRow;

// Each case feeds a run or a stroke to runCells, strokeCells or chordText and compares every cell
// with fixed text, also checking that the column titles number as many as the cells.
class TestRunTexts : public QObject {
    Q_OBJECT
private slots:
    void aRunShowsItsFigures_data()
    {
        QTest::addColumn<RunRow>("run");
        QTest::addColumn<QStringList>("cells");
        const RunRow free = keyRun();
        QTest::newRow("free, random items, both hands")
            << free
            << QStringList { "2026-03-02 19:05", "键位练习 · 双手", "自由", "随机", "100", "98",
                   "95", "95%", "42", "完成" };
        // Speed 120 reads "限速 120", the reset accuracy and per-minute figures read "—", and
        // unfinished reads 未完成.
        RunRow fixed = free;
        fixed.speed = 120;
        fixed.hands = chords::KeyMode::LeftHand;
        fixed.sourceKind = record::SourceKind::File;
        fixed.source = QStringLiteral("左手01 单键.txt");
        fixed.finished = false;
        fixed.completed = false;
        fixed.accuracy.reset();
        fixed.perMinute.reset();
        QTest::newRow("fixed speed, a file, unfinished")
            << fixed
            << QStringList { "2026-03-02 19:05", "键位练习 · 左手", "限速 120", "左手01 单键.txt",
                   "100", "98", "95", "—", "—", "未完成" };
        RunRow weak = free;
        weak.sourceKind = record::SourceKind::Weak;
        QTest::newRow("the weakest strokes")
            << weak
            << QStringList { "2026-03-02 19:05", "键位练习 · 双手", "自由", "弱项练习", "100", "98",
                   "95", "95%", "42", "完成" };
        RunRow article = free;
        article.window = record::Window::Article;
        // In the article window the code kind takes the place of the hands ("文章练习 · 五笔") and the
        // speed cell is "—"; 37.256 is shown rounded to two decimals as 37.26 and 95.5 as "95.5%".
        article.hands.reset();
        article.codeKind = codetables::CodeKind::FiveStroke;
        article.sourceKind = record::SourceKind::Article;
        article.source = QStringLiteral("论语01 学而.txt");
        article.perMinute = 37.256;
        article.accuracy = 95.5;
        QTest::newRow("article") << article
                                 << QStringList { "2026-03-02 19:05", "文章练习 · 五笔", "—",
                                        "论语01 学而.txt", "100", "98", "95", "95.5%", "37.26",
                                        "完成" };
        RunRow stopped = article;
        // Still finished but not completed, so it reads 中途停止 instead of 未完成; zeros show as "0%"
        // and "0", not as the "—" of a reset value.
        stopped.items = stopped.right = 0;
        stopped.completed = false;
        stopped.accuracy = 0;
        stopped.perMinute = 0;
        QTest::newRow("article stopped before its first character")
            << stopped
            << QStringList { "2026-03-02 19:05", "文章练习 · 五笔", "—", "论语01 学而.txt", "100",
                   "0", "0", "0%", "0", "中途停止" };
    }
    void aRunShowsItsFigures()
    {
        QFETCH(RunRow, run);
        QFETCH(QStringList, cells);
        QCOMPARE(runCells(run), cells);
        QCOMPARE(runColumns().size(), cells.size());
    }

    void aStrokeShowsItsFigures_data()
    {
        QTest::addColumn<ReadStroke>("stroke");
        QTest::addColumn<QStringList>("cells");
        // Times in ms show with one decimal (1530 gives "1.5s"); a right stroke with a 23 ms
        // spread, within 齐按, has no chord remark.
        const ReadStroke right { 1, 1530, "ab", "ab", true, false, "A+K+L", 412, 23, false, "", "",
            "" };
        QTest::newRow("right") << right
                               << QStringList { "1", "1.5s", "ab", "ab", "对", "A+K+L", "412", "23",
                                      "—" };
        // A spread of -1 shows "—"; the keys wanted, W+C+V, are compared with those pressed,
        // giving the left hand's missing W and extra Q.
        const ReadStroke wrong { 2, 61000, "wj", "qj", false, false, "Q+C+V", 900, -1, false, "",
            "", "W+C+V" };
        // Recorded before each hand was compared whole: the left hand's Q for W reads per hand.
        QTest::newRow("wrong, no spread") << wrong
                                          << QStringList { "2", "61.0s", "wj", "qj", "错", "Q+C+V",
                                                 "900", "—", "左手少按 W、多按 Q" };
        // The flag set here puts 上一击未松开 ahead of the per-hand verdict, joined by "; ".
        const ReadStroke short_ { 4, 63000, "ab", "a-", false, false, "A+K", 500, 30, true, "L", "",
            "A+K+L" };
        QTest::newRow("over the stroke before, a key short")
            << short_
            << QStringList { "4", "63.0s", "ab", "a-", "错", "A+K", "500", "30",
                   "上一击未松开; 右手少按 L" };
        // The verdict line flagged it: keys further apart than 齐按 (50 ms).
        const ReadStroke apart { 5, 64000, "ab", "ab", true, false, "A+K+L", 380, 250, false, "",
            "", "" };
        // 250 ms is wider than the 50 ms 齐按 used by default, so even a right stroke reads 未齐按.
        QTest::newRow("right, struck apart")
            << apart
            << QStringList { "5", "64.0s", "ab", "ab", "对", "A+K+L", "380", "250", "未齐按" };
        // Tab belongs to neither hand, so it is listed last as 多按 Tab after both hands' missing
        // keys; a spread of 0 shows as "0".
        const ReadStroke tab { 6, 65000, "aw", "--", false, false, "Tab", 300, 0, false, "", "",
            "A+K+." };
        QTest::newRow("a key of neither hand")
            << tab
            << QStringList { "6", "65.0s", "aw", "--", "错", "Tab", "300", "0",
                   "左手少按 A; 右手少按 K+.; 多按 Tab" };
        // A missed stroke has no typed text, keys, time or spread, and each of those cells reads
        // "—" beside 漏.
        const ReadStroke missed { 3, 62000, "cd", "", false, true, "", -1, -1, false, "", "", "" };
        QTest::newRow("missed") << missed
                                << QStringList { "3", "62.0s", "cd", "—", "漏", "—", "—", "—",
                                       "—" };
    }
    void aStrokeShowsItsFigures()
    {
        QFETCH(ReadStroke, stroke);
        QFETCH(QStringList, cells);
        QCOMPARE(strokeCells(stroke), cells);
        QCOMPARE(strokeColumns().size(), cells.size());
    }

    // Apart is wider than the learner's 齐按, as the verdict line judged it.
    void aSpreadIsJudgedByTheLearnersTogether_data()
    {
        QTest::addColumn<qint64>("spread");
        QTest::addColumn<int>("together");
        QTest::addColumn<QString>("chord");
        QTest::newRow("250 ms, 齐按 50") << qint64(250) << 50 << "未齐按";
        QTest::newRow("250 ms, 齐按 300") << qint64(250) << 300 << "—";
        // A spread equal to 齐按 (80 and 80) is not apart: it has to be wider.
        QTest::newRow("at 齐按") << qint64(80) << 80 << "—";
        // With no spread (-1) there is nothing to judge, whatever 齐按 is.
        QTest::newRow("no spread") << qint64(-1) << 50 << "—";
    }
    void aSpreadIsJudgedByTheLearnersTogether()
    {
        QFETCH(qint64, spread);
        QFETCH(int, together);
        ReadStroke stroke { 1, 0, "ab", "ab", true, false, "A+K+L", 300, spread, false, "", "",
            "" };
        QTEST(chordText(stroke, together), "chord");
        // The last cell of a stroke row is the chord text, judged by the same 齐按.
        QCOMPARE(strokeCells(stroke, together).back(), chordText(stroke, together));
    }
};

QTEST_GUILESS_MAIN(TestRunTexts)
#include "tst_runtexts.moc"
