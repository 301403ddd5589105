// SPDX-License-Identifier: GPL-3.0-or-later
// The weakest letters: their ranking, a letter's row, and the confusions as texts.
#include "letterrows.h"
#include "stats/logic/weakletters.h"

#include <QTest>

using namespace stats;
using chords::Hand;
using record::LetterSummary;

namespace {

// A ranking as a table writes it: hand and letter, with "?" for one struck too seldom to judge.
QString ranking(const QList<RankedLetter>& ranked)
{
    QStringList names;
    for (const RankedLetter& entry : ranked) {
        // Each entry becomes its hand's initial and then its letter, with "?" appended when the
        // entry is not judged: a judged left 'b' gives "Lb", an unjudged right 'a' gives "Ra?".
        names << (entry.letter.hand == chords::Hand::Left ? QStringLiteral("L")
                                                          : QStringLiteral("R"))
                + entry.letter.letter + (entry.judged ? QString() : QStringLiteral("?"));
    }
    // The names are joined with single spaces, so an empty ranking gives the empty string that the
    // "none" row expects.
    return names.join(u' ');
}

} // namespace

// Checks three things: the order weakestLetters gives, the cells and columns of one letter's row,
// and the wording of a confusion as a sentence and as table cells.
class TestWeakLetters : public QObject {
    Q_OBJECT
private slots:
    // Each table entry reads hand and letter, strokes, correct strokes and the mean time in
    // milliseconds, with -1 for a letter never measured.
    void theWeakestComeFirst_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("order");
        // La has 9 of 10 correct (90%) and Lb has 5 of 10 (50%), so Lb ranks first.
        QTest::newRow("lower accuracy first") << "La:10:9:300 Lb:10:5:300"
                                              << "Lb La";
        // La has 8 of 10 and Lb has 16 of 20, both 80%; Lb's 500 ms is slower than La's 300 ms, so
        // Lb comes first.
        QTest::newRow("equal accuracy: the slower first") << "La:10:8:300 Lb:20:16:500"
                                                          << "Lb La";
        // Lb's 80% ranks ahead of La's 90% even though La is much slower (900 ms against 200 ms).
        QTest::newRow("accuracy beats time") << "La:10:9:900 Lb:10:8:200"
                                             << "Lb La";
        QTest::newRow("never measured after measured") << "La:10:8:-1 Lb:10:8:200"
                                                       << "Lb La";
        // 1 of 3 and 2 of 6 must count as exactly equal accuracies, so time decides: Lb's 400 ms
        // comes before La's 300 ms.
        QTest::newRow("equal fractions tie") << "La:3:1:300 Lb:6:2:400"
                                             << "Lb La";
        // La's 2 strokes are too few to judge, so it comes last despite 0 correct and 900 ms; Lc's
        // 3 strokes are enough for it to be judged.
        QTest::newRow("too few strokes last, however bad") << "La:2:0:900 Lb:10:9:300 Lc:3:3:100"
                                                           << "Lb Lc La?";
        // Unjudged letters are ordered among themselves by the same rules: Lb at 0% first, then Lc
        // and La, both at 100%, with the slower Lc ahead.
        QTest::newRow("the seldom ones ranked alike") << "La:1:1:100 Lb:2:0:100 Lc:2:2:500"
                                                      << "Lb? Lc? La?";
        // All four letters have 2 of 4 at 300 ms, so left comes before right and then letters go
        // in alphabetical order.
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

    // From "Rj:8:6:412.6" the row should show 8 strokes, 6/8 as "75.0%", 412.6 ms rounded to "413"
    // and the 31.2 ms spread rounded to "31".
    void aLetterRowNamesItsFigures()
    {
        LetterSummary letter = letters(QStringLiteral("Rj:8:6:412.6"))[0];
        letter.keys = QStringLiteral("C+V");
        letter.meanSpreadMs = 31.2;
        letter.missing = 2;
        letter.extra = 1;
        QCOMPARE(letterCells({ letter, true }),
            (QStringList { "j", "右手", "C+V", "8", "75.0%", "413", "31", "2", "1" }));
        // A mean of -1 means the letter was never measured, and both time cells (5 and 6) should
        // then show a dash.
        letter.meanReactionMs = -1;
        letter.meanSpreadMs = -1;
        QCOMPARE(letterCells({ letter, true }).mid(5, 2), (QStringList { "—", "—" }));
        // Every row needs exactly one cell per heading.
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
        // The hand is taken from the first expected cell, so each test row names its hand only
        // once.
        const chords::Hand hand
            = cells[0] == QStringLiteral("左手") ? chords::Hand::Left : chords::Hand::Right;
        // The count of 12 must come out as the third cell.
        const record::Confusion confusion { hand, expected, typed, 12 };
        QCOMPARE(confusionText(confusion), cells[1]);
        QCOMPARE(confusionCells(confusion), cells);
    }
};

QTEST_GUILESS_MAIN(TestWeakLetters)
#include "tst_weakletters.moc"
