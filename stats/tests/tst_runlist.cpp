// SPDX-License-Identifier: GPL-3.0-or-later
// The list of runs, read a page at a time.
#include "runrows.h"
#include "stats/logic/runlist.h"
#include "stats/logic/runtexts.h"

#include <QTest>

using namespace stats;
using record::RunRow;

class TestRunList : public QObject {
    Q_OBJECT
private slots:
    // The list reads the first page at once and one more each time it is asked.
    void runsAreReadAPageAtATime_data()
    {
        QTest::addColumn<int>("runs");
        QTest::addColumn<qint64>("total"); // as the list is told; -1 unknown
        QTest::addColumn<QList<int>>("offsets"); // the pages asked for, in order
        QTest::addColumn<QList<int>>("rows"); // the rows after each read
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
        RunList list(
            [&](int limit, int offset) {
                asked << offset;
                return all.mid(offset, limit);
            },
            total);
        QList<int> seen { int(list.runs().size()) };
        while (list.more()) {
            list.readMore();
            seen << int(list.runs().size());
        }
        list.readMore(); // at the end: nothing more is asked for
        QCOMPARE(asked, offsets);
        QCOMPARE(seen, rows);
        QCOMPARE(list.cells().size(), list.runs().size());
        for (int row = 0; row < list.runs().size(); ++row) {
            QCOMPARE(list.runs()[row].id, row + 1);
            QCOMPARE(list.cells()[row].size(), runColumns().size());
        }
        if (runs > 0)
            QCOMPARE(list.cells()[0][1], QStringLiteral("键位练习 · 双手"));
    }

    void anEmptyListReadsNothing()
    {
        RunList list;
        QVERIFY(!list.more());
        list.readMore();
        QVERIFY(list.runs().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRunList)
#include "tst_runlist.moc"
