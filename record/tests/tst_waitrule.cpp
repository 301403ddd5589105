// SPDX-License-Identifier: GPL-3.0-or-later
// Which times before a stroke are reactions and which are waits that no figure may count.
#include "record/waitrule.h"

#include <QTest>

using record::WaitRule;

class TestWaitRule : public QObject {
    Q_OBJECT
private slots:
    // The times before a run's strokes in order, and for each whether it was a wait (w) or a
    // reaction (r).
    void waitsAndReactions_data()
    {
        QTest::addColumn<QList<int>>("times");
        QTest::addColumn<QString>("found");
        QTest::newRow("the first key eight seconds after the start")
            << QList<int> { 8000, 400, 500 } << "wrr";
        QTest::newRow("a quick first stroke is still the learner getting ready")
            << QList<int> { 300, 400 } << "wr";
        // The median of 400, 450, 380 and 420 is the sorted element at index 2, which is 420. Four
        // times that is 1680, which rises to the 2000 floor, so 3000 is a wait.
        QTest::newRow("a pause far above the run's pace")
            << QList<int> { 5000, 400, 450, 380, 420, 3000 } << "wrrrrw";
        QTest::newRow("under two seconds is always a reaction")
            << QList<int> { 5000, 200, 200, 200, 1900 } << "wrrrr";
        QTest::newRow("a beginner's slow reactions count")
            << QList<int> { 4000, 1200, 1500, 1300, 2500, 5000 } << "wrrrrr";
        QTest::newRow("never past ten seconds")
            << QList<int> { 1000, 3000, 3000, 3000, 11000 } << "wrrrw";
        // 9000 stays under the 10000 ceiling and is kept. Four times 9000 clamps to 10000, so
        // 10500 is a wait.
        QTest::newRow("before any reaction is known, only ten seconds")
            << QList<int> { 1000, 9000, 10500 } << "wrw";
        // After two reactions of 400 the limit is 2000. The 9000 is not kept, so it leaves the
        // limit at 2000 for the 1700.
        QTest::newRow("a wait does not move the limit")
            << QList<int> { 500, 400, 400, 9000, 1700 } << "wrrwr";
        // The eight 300s push every 3000 out of the eight-slot ring. The median is 300, the limit
        // the 2000 floor, and 2500 a wait.
        QTest::newRow("only the last eight reactions count") << QList<int> { 0, 3000, 3000, 3000,
            3000, 300, 300, 300, 300, 300, 300, 300, 300, 2500 }
                                                             << "wrrrrrrrrrrrrw";
    }
    void waitsAndReactions()
    {
        QFETCH(QList<int>, times);
        QFETCH(QString, found);
        WaitRule rule;
        QString told;
        for (const int ms : times)
            told += rule.isWait(ms) ? u'w' : u'r';
        QCOMPARE(told, found);
    }

    // One reaction of 300 lowers the limit to the floor (1200, raised to 2000). restart() returns
    // it to the ceiling and makes the next stroke a first one again.
    void aNewRunBeginsWithAWait()
    {
        WaitRule rule;
        QVERIFY(rule.isWait(300));
        QVERIFY(!rule.isWait(300));
        rule.restart();
        QCOMPARE(rule.limitMs(), WaitRule::CeilingMs);
        QVERIFY(rule.isWait(300));
        QVERIFY(!rule.isWait(300));
        QCOMPARE(rule.limitMs(), WaitRule::FloorMs);
    }
};

QTEST_GUILESS_MAIN(TestWaitRule)
#include "tst_waitrule.moc"
