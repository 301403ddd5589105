// SPDX-License-Identifier: GPL-3.0-or-later
// The heat map's colours: the scale, and each letter's colour for the chosen hand and measure.
#include "letterrows.h"
#include "stats/logic/heatmap.h"

#include <QTest>

using namespace stats;
using chords::Hand;
using record::LetterSummary;

namespace {

// A colour written as "r,g,b", so that a failed comparison prints readable numbers.
QString rgb(const platform::Rgb& colour)
{
    return QStringLiteral("%1,%2,%3").arg(colour.red).arg(colour.green).arg(colour.blue);
}

} // namespace

class TestHeatMap : public QObject {
    Q_OBJECT
private slots:
    void theScaleRunsFromGreenThroughAmberToRed_data()
    {
        QTest::addColumn<double>("weakness");
        QTest::addColumn<QString>("colour");
        // Weakness 0 is the good end, 0.5 the middle and 1 the weak end. Values outside 0 to 1
        // take the nearest end's colour.
        QTest::newRow("good") << 0.0 << rgb(HeatGood);
        QTest::newRow("halfway") << 0.5 << rgb(HeatMiddle);
        QTest::newRow("weak") << 1.0 << rgb(HeatWeak);
        QTest::newRow("a quarter") << 0.25 << "159,176,58";
        QTest::newRow("better than good") << -0.3 << rgb(HeatGood);
        QTest::newRow("worse than weak") << 1.7 << rgb(HeatWeak);
    }
    void theScaleRunsFromGreenThroughAmberToRed()
    {
        QFETCH(double, weakness);
        QFETCH(QString, colour);
        QCOMPARE(rgb(heatColour(weakness)), colour);
    }

    // The letters of both hands, and the colours of some letters of one hand on one metric.
    void heatColoursFollowTheChosenHandAndMetric_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<Hand>("hand");
        QTest::addColumn<HeatMetric>("metric");
        QTest::addColumn<QString>("colours"); // letter=colour, separated by spaces
        QTest::addColumn<QString>("good");
        QTest::addColumn<QString>("weak");
        // On the left hand, accuracy runs a 100%, b 90%, c 80%, d 60%, e 0 of only 2 strokes, f
        // 100% never timed, and g is absent. The right hand has only a, at 50%.
        const QString mixed = QStringLiteral(
            "La:10:10:300 Lb:10:9:400 Lc:10:8:500 Ld:10:6:600 Le:2:0:900 Lf:10:10:-1 Ra:10:5:900");
        // Here 100% is good and 90% is middle, while 80% and 60% are both weak, as the ≤80.0%
        // label says. Too few strokes (e) and no strokes (g) give the no-data colour. Untimed f is
        // still judged on accuracy.
        QTest::newRow("accuracy, left hand")
            << mixed << chords::Hand::Left << HeatMetric::Accuracy
            << QStringLiteral("a=%1 b=%2 c=%3 d=%3 e=%4 f=%1 g=%4")
                   .arg(rgb(HeatGood), rgb(HeatMiddle), rgb(HeatWeak), rgb(HeatNoData))
            << "100.0%"
            << "≤80.0%";
        QTest::newRow("accuracy, right hand")
            << mixed << chords::Hand::Right << HeatMetric::Accuracy
            << QStringLiteral("a=%1 b=%2").arg(rgb(HeatWeak), rgb(HeatNoData)) << "100.0%"
            << "≤80.0%";
        // Times 300 to 600 map linearly, so b at 400 is a third of the way and c at 500 two
        // thirds. Here e with too few strokes and f never timed have no data.
        QTest::newRow("mean time, from the fastest to the slowest")
            << mixed << chords::Hand::Left << HeatMetric::MeanTime
            << QStringLiteral("a=%1 b=%2 c=%3 d=%4 e=%5 f=%5")
                   .arg(rgb(HeatGood), rgb(heatColour(1 / 3.0)), rgb(heatColour(2 / 3.0)),
                       rgb(HeatWeak), rgb(HeatNoData))
            << "300 ms"
            << "600 ms";
        // Only right a can be judged, so both labels are its own 900 ms. With a single time, a
        // takes the good colour.
        QTest::newRow("mean time, one letter judged")
            << mixed << chords::Hand::Right << HeatMetric::MeanTime
            << QStringLiteral("a=%1 z=%2").arg(rgb(HeatGood), rgb(HeatNoData)) << "900 ms"
            << "900 ms";
        // Ten strokes, one of them timed: too few times to judge, as the legend says.
        QTest::newRow("mean time from fewer than three timed strokes")
            << "La:10:10:300:1 Lb:10:10:500:2 Lc:10:10:700:3 Ld:10:10:900:10" << chords::Hand::Left
            << HeatMetric::MeanTime
            << QStringLiteral("a=%1 b=%1 c=%2 d=%3")
                   .arg(rgb(HeatNoData), rgb(HeatGood), rgb(HeatWeak))
            << "700 ms"
            << "900 ms";
        // Two strokes are too few to judge, so no letter has a time, and both labels show —.
        QTest::newRow("mean time, nothing measured")
            << "La:2:2:300" << chords::Hand::Left << HeatMetric::MeanTime
            << QStringLiteral("a=%1").arg(rgb(HeatNoData)) << "—"
            << "—";
    }
    void heatColoursFollowTheChosenHandAndMetric()
    {
        QFETCH(QString, table);
        QFETCH(chords::Hand, hand);
        QFETCH(HeatMetric, metric);
        QFETCH(QString, colours);
        QFETCH(QString, good);
        QFETCH(QString, weak);
        const HeatMap map = heatMap(letters(table), hand, metric);
        // Every map has 26 cells in alphabetical order, whichever letters the table holds.
        for (int i = 0; i < 26; ++i)
            QCOMPARE(map.cells[i].letter, QChar(u'a' + i));
        for (const QString& entry : colours.split(u' ')) {
            // Each entry reads "a=r,g,b": the letter is at index 0, and the colour starts at index
            // 2, after the '='.
            const int letter = entry[0].unicode() - u'a';
            QCOMPARE(rgb(map.cells[letter].colour), entry.mid(2));
        }
        QCOMPARE(map.goodLabel, good);
        QCOMPARE(map.weakLabel, weak);
    }
};

QTEST_GUILESS_MAIN(TestHeatMap)
#include "tst_heatmap.moc"
