// The tables of the window: a run's and a stroke's texts, the list of runs read a page at a time,
// and the names a profile may take.
#include "stats/logic/profilenames.h"
#include "stats/logic/runtexts.h"
#include "stats/logic/tablemodels.h"

#include <QTest>

using namespace stats;
using record::RunRow;
using record::StrokeRow;

namespace {

RunRow keyRun()
{
    // One finished key practice of random items with both hands, at free speed, used as the base
    // that each data row changes.
    RunRow run;
    // Stored in UTC but expected as "19:05" in the cells, so the test holds in any time zone only
    // if the cells show local time.
    run.startedAt = QDateTime(QDate(2026, 3, 2), QTime(19, 5)).toUTC(); // local 19:05
    run.window = record::Window::KeyPractice;
    run.hands = chords::KeyMode::BothHands;
    run.sourceKind = record::SourceKind::Random;
    run.itemCount = 100;
    run.items = 98;
    run.right = 95;
    // The accuracy and speed keep the text as shown during practice. The cells show only "95%" and
    // "42".
    run.accuracy = QStringLiteral("正确率: 95%");
    run.speedShown = QStringLiteral("当前速度: 42");
    run.finished = true;
    return run;
}

// Runs whose ids count from 1, the latest first.
QList<RunRow> runsNumbered(int count)
{
    QList<RunRow> runs;
    for (int i = 1; i <= count; ++i) {
        RunRow run = keyRun();
        // Ids run from 1 upward in list order, so a model's row `n` should hold id `n + 1`.
        run.id = i;
        runs.append(run);
    }
    return runs;
}

} // namespace

class TestTables : public QObject {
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
        RunRow fixed = free;
        // A set speed of 120 shows as a speed limit. A file source shows its file name. Cleared
        // accuracy and speed show dashes.
        fixed.speed = 120;
        fixed.hands = chords::KeyMode::LeftHand;
        fixed.sourceKind = record::SourceKind::File;
        fixed.source = QStringLiteral("左手01 单键.txt");
        fixed.finished = false;
        fixed.accuracy.clear();
        fixed.speedShown.clear();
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
        // An article run has no hand. Its mode cell names the code kind instead, and its
        // speed-mode cell is a dash.
        article.hands.reset();
        article.codeKind = codetables::CodeKind::FiveStroke;
        article.sourceKind = record::SourceKind::Article;
        article.source = QStringLiteral("论语01 学而.txt");
        article.speedShown = QStringLiteral("37");
        // Accuracy with a full-width colon still reduces to "95%".
        article.accuracy = QStringLiteral("正确率：95%"); // a full-width colon
        QTest::newRow("article") << article
                                 << QStringList { "2026-03-02 19:05", "文章练习 · 五笔", "—",
                                        "论语01 学而.txt", "100", "98", "95", "95%", "37", "完成" };
    }
    void aRunShowsItsFigures()
    {
        QFETCH(RunRow, run);
        QFETCH(QStringList, cells);
        QCOMPARE(runCells(run), cells);
        // Every row gives one cell per column.
        QCOMPARE(runColumns().size(), cells.size());
    }

    void aStrokeShowsItsFigures_data()
    {
        QTest::addColumn<StrokeRow>("stroke");
        QTest::addColumn<QStringList>("cells");
        // 1530 shows as "1.5s", with one decimal. The row after it shows 61000 as "61.0s".
        const StrokeRow right { 1, 1530, "ab", "ab", true, false, "A+K+L", 412, 23, false, "", "",
            "" };
        QTest::newRow("right") << right
                               << QStringList { "1", "1.5s", "ab", "ab", "对", "A+K+L", "412", "23",
                                      "—" };
        // A -1 in the eighth place shows as a dash. The last field becomes the note, after a fixed
        // prefix.
        const StrokeRow wrong { 2, 61000, "wj", "qj", false, false, "Q+C+V", 900, -1, false, "", "",
            "W+C+V" };
        QTest::newRow("wrong, no spread")
            << wrong
            << QStringList { "2", "61.0s", "wj", "qj", "错", "Q+C+V", "900", "—", "应按 W+C+V" };
        // A set flag and a short key give two notes joined by "; ".
        const StrokeRow short_ { 4, 63000, "ab", "a-", false, false, "A+K", 500, 30, true, "L", "",
            "A+K+L" };
        QTest::newRow("over the stroke before, a key short")
            << short_
            << QStringList { "4", "63.0s", "ab", "a-", "错", "A+K", "500", "30",
                   "上一击未松开; 少按 L" };
        // A missed stroke shows dashes for everything typed and timed.
        const StrokeRow missed { 3, 62000, "cd", "", false, true, "", -1, -1, false, "", "", "" };
        QTest::newRow("missed") << missed
                                << QStringList { "3", "62.0s", "cd", "—", "漏", "—", "—", "—",
                                       "—" };
    }
    void aStrokeShowsItsFigures()
    {
        QFETCH(StrokeRow, stroke);
        QFETCH(QStringList, cells);
        QCOMPARE(strokeCells(stroke), cells);
        QCOMPARE(strokeColumns().size(), cells.size());
    }

    // The model reads the first page at once and one more each time the view asks.
    void runsAreReadAPageAtATime_data()
    {
        QTest::addColumn<int>("runs");
        QTest::addColumn<qint64>("total"); // as the model is told; -1 unknown
        QTest::addColumn<QList<int>>("offsets"); // the pages asked for, in order
        QTest::addColumn<QList<int>>("rows"); // the rows after each fetch
        // A page is 200 runs. The first page is read at construction, which is why each `rows`
        // list starts with its count.
        QTest::newRow("fewer than a page")
            << 50 << qint64(50) << QList<int> { 0 } << QList<int> { 50 };
        QTest::newRow("a page and a half")
            << 450 << qint64(450) << QList<int> { 0, 200, 400 } << QList<int> { 200, 400, 450 };
        QTest::newRow("whole pages, total known")
            << 400 << qint64(400) << QList<int> { 0, 200 } << QList<int> { 200, 400 };
        // With the total unknown, the model cannot tell that 400 ends the runs. It asks at offset
        // 400 and gets an empty page, and its row count stays at 400.
        QTest::newRow("whole pages, total unknown")
            << 400 << qint64(-1) << QList<int> { 0, 200, 400 } << QList<int> { 200, 400, 400 };
        // A total of 0 reads no page at all, not even the first.
        QTest::newRow("no runs") << 0 << qint64(0) << QList<int> {} << QList<int> { 0 };
    }
    void runsAreReadAPageAtATime()
    {
        QFETCH(int, runs);
        QFETCH(qint64, total);
        QFETCH(QList<int>, offsets);
        QFETCH(QList<int>, rows);
        const QList<RunRow> all = runsNumbered(runs);
        QList<int> asked;
        RunsModel model(
            [&](int limit, int offset) {
                asked << offset;
                // `mid` returns a short or empty list past the end, which the model must take as
                // the last page.
                return all.mid(offset, limit);
            },
            total);
        QList<int> seen { model.rowCount() };
        // Ends when the model has no more to fetch. A model that never stopped would loop forever.
        while (model.canFetchMore({})) {
            model.fetchMore({});
            seen << model.rowCount();
        }
        QCOMPARE(asked, offsets);
        QCOMPARE(seen, rows);
        for (int row = 0; row < model.rowCount(); ++row)
            QCOMPARE(model.run(row).id, row + 1);
        QCOMPARE(model.columnCount(), runColumns().size());
        if (runs > 0) {
            QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole).toString(),
                QStringLiteral("键位练习 · 双手"));
        }
    }

    void aSeldomLetterIsDimmedAndNumbersAlignRight()
    {
        // Column 1 is listed as a number column, so it aligns right while the others align left.
        // The flags dim rows one by one.
        TextTableModel model({ "字母", "次数" }, { 1 });
        model.setRows({ { "a", "10" }, { "b", "2" } }, { false, true });
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.data(model.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("2"));
        QVERIFY(!model.data(model.index(0, 0), TextTableModel::DimmedRole).toBool());
        QVERIFY(model.data(model.index(1, 0), TextTableModel::DimmedRole).toBool());
        const auto alignment = [&](int column) {
            return model.data(model.index(0, column), Qt::TextAlignmentRole).value<Qt::Alignment>();
        };
        QVERIFY(alignment(1) & Qt::AlignRight);
        QVERIFY(alignment(0) & Qt::AlignLeft);
        model.setRows({ { "c", "5" } }); // no flags: none dimmed
        QVERIFY(!model.data(model.index(0, 0), TextTableModel::DimmedRole).toBool());
    }

    void profileNames_data()
    {
        QTest::addColumn<QString>("name");
        // The id of the profile being renamed, or 0 for a new profile, which no profile has.
        QTest::addColumn<qint64>("self");
        QTest::addColumn<QString>("problem");
        const QString taken = QStringLiteral("已有名为\"笔记本\"的档案,请换一个名字.");
        const QString empty = QStringLiteral("档案名不能为空,请输入一个名字.");
        QTest::newRow("a new name") << "台式机" << qint64(0) << "";
        QTest::newRow("empty") << "" << qint64(0) << empty;
        QTest::newRow("only spaces") << "  \t" << qint64(0) << empty;
        QTest::newRow("taken") << "笔记本" << qint64(0) << taken;
        // The name is trimmed before the comparison, and a tab counts as space.
        QTest::newRow("taken, with spaces around") << " 笔记本 " << qint64(0) << taken;
        QTest::newRow("taken by another profile") << "笔记本" << qint64(1) << taken;
        // Profile 2 keeps its own name without refusal. Profile 1 is refused the same name.
        QTest::newRow("a profile keeps its own name") << "笔记本" << qint64(2) << "";
        QTest::newRow("a renamed profile") << "家里" << qint64(2) << "";
    }
    void profileNames()
    {
        QFETCH(QString, name);
        QFETCH(qint64, self);
        QFETCH(QString, problem);
        const QList<record::Profile> profiles { { 1, QStringLiteral("默认") },
            { 2, QStringLiteral("笔记本") } };
        QCOMPARE(profileNameProblem(name, profiles, self), problem);
    }
};

// No widgets are made here, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestTables)
#include "tst_tables.moc"
