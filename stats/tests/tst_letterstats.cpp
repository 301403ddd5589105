// The letters' figures: the ranking of the weakest, the confusions as texts, and the heat map's
// colours.
#include "stats/logic/heatmap.h"
#include "stats/logic/weakletters.h"

#include <QTest>

using namespace stats;
using chords::Hand;
using record::LetterSummary;

namespace {

// Letters as a table writes them, separated by spaces: hand (L or R), letter, strokes, right and
// mean reaction time in ms (-1: never measured), as "La:10:9:300".
QList<LetterSummary> letters(const QString& table)
{
    // Empty pieces are skipped, so an empty table gives no letters.
    QList<LetterSummary> all;
    for (const QString& entry : table.split(u' ', Qt::SkipEmptyParts)) {
        // The text after the hand and letter still begins with ':'. For example, "La:10:9:300"
        // splits into "", "10", "9" and "300", so the figures start at fields[1].
        const QStringList fields = entry.mid(2).split(u':');
        LetterSummary letter;
        // Any hand mark other than 'L' counts as the right hand.
        letter.hand = entry[0] == u'L' ? chords::Hand::Left : chords::Hand::Right;
        letter.letter = entry[1];
        letter.strokes = fields[1].toLongLong();
        letter.right = fields[2].toLongLong();
        letter.meanReactionMs = fields[3].toDouble();
        all.append(letter);
    }
    return all;
}

// A ranking as a table writes it: hand and letter, with "?" for one struck too seldom to judge.
QString ranking(const QList<RankedLetter>& ranked)
{
    QStringList names;
    for (const RankedLetter& entry : ranked) {
        // For example, a right-hand j not judged is written "Rj?".
        names << (entry.letter.hand == chords::Hand::Left ? QStringLiteral("L") : QStringLiteral("R"))
                + entry.letter.letter + (entry.judged ? QString() : QStringLiteral("?"));
    }
    return names.join(u' ');
}

// A colour written as "r,g,b", so that a failed comparison prints readable numbers.
QString rgb(const platform::Rgb& colour)
{
    return QStringLiteral("%1,%2,%3").arg(colour.red).arg(colour.green).arg(colour.blue);
}

} // namespace

class TestLetterStats : public QObject {
    Q_OBJECT
private slots:
    void theWeakestComeFirst_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("order");
        // Accuracy decides first: 50% ranks above 90%. Only at equal accuracy does the slower mean
        // time come first.
        QTest::newRow("lower accuracy first") << "La:10:9:300 Lb:10:5:300"
                                              << "Lb La";
        QTest::newRow("equal accuracy: the slower first") << "La:10:8:300 Lb:20:16:500"
                                                          << "Lb La";
        QTest::newRow("accuracy beats time") << "La:10:9:900 Lb:10:8:200"
                                             << "Lb La";
        // A letter never timed (-1) ranks after a timed one of equal accuracy.
        QTest::newRow("never measured after measured") << "La:10:8:-1 Lb:10:8:200"
                                                       << "Lb La";
        // 1 of 3 and 2 of 6 count as equal accuracy, so b's slower 400 ms puts it first.
        QTest::newRow("equal fractions tie") << "La:3:1:300 Lb:6:2:400"
                                             << "Lb La";
        // A letter with 2 strokes is not judged and goes last, even at 0%, while 3 strokes are
        // enough to judge c.
        QTest::newRow("too few strokes last, however bad") << "La:2:0:900 Lb:10:9:300 Lc:3:3:100"
                                                           << "Lb Lc La?";
        // Letters struck too seldom are ordered among themselves by the same rules: b at 0% first,
        // then c, slower than a at equal 100%.
        QTest::newRow("the seldom ones ranked alike") << "La:1:1:100 Lb:2:0:100 Lc:2:2:500"
                                                      << "Lb? Lc? La?";
        // When accuracy and time are equal, left comes before right, and within a hand the letters
        // go in order.
        QTest::newRow("a full tie: left first, then by letter")
            << "Rb:4:2:300 La:4:2:300 Lb:4:2:300 Ra:4:2:300"
            << "La Lb Ra Rb";
        QTest::newRow("none") << ""
                              << "";
    }
    void theWeakestComeFirst()
    {
        QFETCH(QString, table);
        QFETCH(QString, order);
        QCOMPARE(ranking(weakestLetters(letters(table))), order);
    }

    void aLetterRowNamesItsFigures()
    {
        // Here 6 of 8 right gives 75.0%, and the cells round 412.6 ms to 413 and the 31.2 ms
        // spread to 31.
        LetterSummary letter = letters(QStringLiteral("Rj:8:6:412.6"))[0];
        letter.keys = QStringLiteral("C+V");
        letter.meanSpreadMs = 31.2;
        letter.missing = 2;
        letter.extra = 1;
        QCOMPARE(letterCells({ letter, true }),
            (QStringList { "j", "右手", "C+V", "8", "75.0%", "413", "31", "2", "1" }));
        // A -1 time or spread shows as — in cells 5 and 6.
        letter.meanReactionMs = -1;
        letter.meanSpreadMs = -1;
        QCOMPARE(letterCells({ letter, true }).mid(5, 2), (QStringList { "—", "—" }));
        // Each row must have exactly one cell for each column.
        QCOMPARE(letterColumns().size(), letterCells({ letter, true }).size());
    }

    void confusionsReadAsSentences_data()
    {
        QTest::addColumn<QChar>("expected");
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("left hand")
            << QChar(u'w') << QChar(u'q') << QStringList { "左手", "把 w 打成 q", "12" };
        QTest::newRow("right hand")
            << QChar(u'j') << QChar(u'k') << QStringList { "右手", "把 j 打成 k", "12" };
    }
    void confusionsReadAsSentences()
    {
        QFETCH(QChar, expected);
        QFETCH(QChar, typed);
        QFETCH(QStringList, cells);
        // The hand comes from the row's first expected cell, so each row states it only once.
        const chords::Hand hand = cells[0] == QStringLiteral("左手") ? chords::Hand::Left : chords::Hand::Right;
        // The count, 12, must reappear as the last cell, unformatted.
        const record::Confusion confusion { hand, expected, typed, 12 };
        QCOMPARE(confusionText(confusion), cells[1]);
        QCOMPARE(confusionCells(confusion), cells);
    }

    void theScaleRunsFromGreenThroughAmberToRed_data()
    {
        QTest::addColumn<double>("weakness");
        QTest::addColumn<QString>("colour");
        QTest::newRow("good") << 0.0 << rgb(HeatGood);
        QTest::newRow("halfway") << 0.5 << rgb(HeatMiddle);
        QTest::newRow("weak") << 1.0 << rgb(HeatWeak);
        // A quarter of the way lies between the good and middle colours.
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
        // In this file's table a fourth field is the mean time, and a -1 there, as for f, means
        // never timed.
        const QString mixed = QStringLiteral(
            "La:10:10:300 Lb:10:9:400 Lc:10:8:500 Ld:10:6:600 Le:2:0:900 Lf:10:10:-1 Ra:10:5:900");
        // Here 100% is good and 90% is middle, while 80% and 60% are both weak. Too few strokes
        // (e) and an absent letter (g) have no data.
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
        // thirds. e, with too few strokes, and f, never timed, have no data.
        QTest::newRow("mean time, from the fastest to the slowest")
            << mixed << chords::Hand::Left << HeatMetric::MeanTime
            << QStringLiteral("a=%1 b=%2 c=%3 d=%4 e=%5 f=%5")
                   .arg(rgb(HeatGood), rgb(heatColour(1 / 3.0)), rgb(heatColour(2 / 3.0)),
                       rgb(HeatWeak), rgb(HeatNoData))
            << "300 ms"
            << "600 ms";
        QTest::newRow("mean time, one letter judged")
            << mixed << chords::Hand::Right << HeatMetric::MeanTime
            << QStringLiteral("a=%1 z=%2").arg(rgb(HeatGood), rgb(HeatNoData)) << "900 ms"
            << "900 ms";
        // Two strokes are too few to judge, so there is no time range, and both labels show —.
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

QTEST_GUILESS_MAIN(TestLetterStats)
#include "tst_letterstats.moc"
