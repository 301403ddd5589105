// SPDX-License-Identifier: GPL-3.0-or-later
// The heat map's keys as the tab shows them: the figure on each letter's key and its tooltip.
#include "letterrows.h"
#include "stats/logic/heatdisplay.h"

#include <QTest>

using namespace stats;
using chords::Hand;

// These declarations let Hand and HeatMetric serve as QTest columns and be read back with QFETCH.
Q_DECLARE_METATYPE(Hand)
Q_DECLARE_METATYPE(HeatMetric)

class TestHeatDisplay : public QObject {
    Q_OBJECT
private slots:
    // Left a: 9 of 10 right in 300 ms; left c: too few strokes; left d: two of three right;
    // right b: never timed.
    void eachKeyHasItsFigureAndTip_data()
    {
        QTest::addColumn<Hand>("hand");
        QTest::addColumn<HeatMetric>("metric");
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("tip");
        const HeatMetric accuracy = HeatMetric::Accuracy, time = HeatMetric::MeanTime;
        // Left a has 9 of 10 right, shown as 90% on its key. The tip also names the hand, the key,
        // the stroke count and the 300 ms mean.
        QTest::newRow("accuracy") << Hand::Left << accuracy << QChar(u'a') << "90%"
                                  << "a · 左手 (A)\n次数 10\n正确率 90.0%\n平均用时 300 ms";
        // Left d has 2 of 3 right: the key rounds this to 67% while the tip keeps one decimal,
        // 66.7%.
        QTest::newRow("accuracy, rounded") << Hand::Left << accuracy << QChar(u'd') << "67%"
                                           << "d · 左手 (D)\n次数 3\n正确率 66.7%\n平均用时 500 ms";
        QTest::newRow("mean time") << Hand::Left << time << QChar(u'a') << "300"
                                   << "a · 左手 (A)\n次数 10\n正确率 90.0%\n平均用时 300 ms";
        // Left c has only 2 strokes: its key carries no figure, but its tip still gives every
        // count.
        QTest::newRow("too few strokes: a tip, no figure")
            << Hand::Left << accuracy << QChar(u'c') << ""
            << "c · 左手 (C)\n次数 2\n正确率 50.0%\n平均用时 900 ms";
        // Right b was never timed (-1), so the mean-time figure is empty and the tip shows — for
        // its time.
        QTest::newRow("never timed") << Hand::Right << time << QChar(u'b') << ""
                                     << "b · 右手 (B)\n次数 5\n正确率 100.0%\n平均用时 — ms";
        // No right-hand a exists in the table, so the tip only says the hand has no strokes yet,
        // and there is no key part.
        QTest::newRow("never struck by that hand") << Hand::Right << accuracy << QChar(u'a') << ""
                                                   << "a · 右手\n还没有击键";
    }
    void eachKeyHasItsFigureAndTip()
    {
        QFETCH(Hand, hand);
        QFETCH(HeatMetric, metric);
        QFETCH(QChar, letter);
        QFETCH(QString, figure);
        QFETCH(QString, tip);
        QList<record::LetterSummary> summaries
            = letters(QStringLiteral("La:10:9:300 Lc:2:1:900 Ld:3:2:500 Rb:5:5:-1"));
        // Each summary's keys become its letter in upper case, which is what the tips show in
        // brackets.
        for (record::LetterSummary& summary : summaries)
            summary.keys = summary.letter.toUpper();
        const HeatDisplay shown = heatDisplay(summaries, hand, metric);
        QCOMPARE(shown.hand, hand);
        QCOMPARE(shown.metric, metric);
        // Keys are indexed from 'a', so a letter's offset from 'a' picks its key.
        const HeatKey& key = shown.keys[letter.unicode() - u'a'];
        QCOMPARE(key.figure, figure);
        QCOMPARE(key.tip, tip);
        // The colours and the legend are the heat map's.
        const HeatMap map = heatMap(summaries, hand, metric);
        QCOMPARE(key.colour, map.cells[letter.unicode() - u'a'].colour);
        QCOMPARE(shown.goodLabel, map.goodLabel);
        QCOMPARE(shown.weakLabel, map.weakLabel);
    }
};

QTEST_GUILESS_MAIN(TestHeatDisplay)
#include "tst_heatdisplay.moc"
