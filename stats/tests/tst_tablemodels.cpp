// The models of the window's tables: the runs read a page at a time, and the letters' rows.
#include "runrows.h"
#include "stats/logic/runtexts.h"
#include "stats/logic/tablemodels.h"

#include <QTest>

using namespace stats;
using record::RunRow;
using record::StrokeRow;

class TestTableModels : public QObject {
    Q_OBJECT
private slots:
    // The model reads the first page at once and one more each time the view asks.
    void runsAreReadAPageAtATime_data()
    {
        QTest::addColumn<int>("runs");
        QTest::addColumn<qint64>("total"); // as the model is told; -1 unknown
        QTest::addColumn<QList<int>>("offsets"); // the pages asked for, in order
        QTest::addColumn<QList<int>>("rows"); // the rows after each fetch
        QTest::newRow("fewer than a page")
            << 50 << qint64(50) << QList<int> { 0 } << QList<int> { 50 };
        QTest::newRow("a page and a half")
            << 450 << qint64(450) << QList<int> { 0, 200, 400 } << QList<int> { 200, 400, 450 };
        QTest::newRow("whole pages, total known")
            << 400 << qint64(400) << QList<int> { 0, 200 } << QList<int> { 200, 400 };
        QTest::newRow("whole pages, total unknown")
            << 400 << qint64(-1) << QList<int> { 0, 200, 400 } << QList<int> { 200, 400, 400 };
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
                return all.mid(offset, limit);
            },
            total);
        QList<int> seen { model.rowCount() };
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
};

QTEST_GUILESS_MAIN(TestTableModels)
#include "tst_tablemodels.moc"
