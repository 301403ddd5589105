// SPDX-License-Identifier: GPL-3.0-or-later
// The rules that make practice items: letters of a text, items cut from them, the shuffle, random
// items and the count the learner types.
#include "keypractice/logic/itemrules.h"
#include "platform/testing/scriptedtime.h"

#include <QTest>

using namespace keypractice;

Q_DECLARE_METATYPE(chords::KeyMode)

namespace {

// n distinct characters in order, so that each tells where it started.
constexpr char16_t First = u'\x4E00';
// Builds n consecutive code points starting at First, so a character's offset from First tells
// where it started.
QString distinct(int n)
{
    QString letters;
    for (int i = 0; i < n; ++i)
        letters += QChar(First + i);
    return letters;
}

// Checks that the shuffled characters are a permutation of distinct(n) that forms one cycle:
// following, from position 0, where each character came from visits every position.
void verifyOneCycle(const QString& shuffled)
{
    // Sorting must give back distinct(n), which shows the shuffle lost or repeated nothing.
    const int n = int(shuffled.size());
    QString sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, distinct(n));
    // Example with n = 3 and offsets [2, 0, 1]: from position 0 the walk goes to 2, then to 1,
    // then to 0, returning only at step 3.
    int position = 0;
    for (int step = 1; step <= n; ++step) {
        position = shuffled[position].unicode() - First;
        QCOMPARE(position == 0, step == n);
    }
}

} // namespace

class TestItemRules : public QObject {
    Q_OBJECT
private slots:
    void lettersAndItems_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<chords::KeyMode>("mode");
        QTest::addColumn<QStringList>("items");
        // The lowercase letters of this text are "elloorldabc": capitals, digits, blanks and the
        // Chinese characters are skipped.
        const QString hello = QStringLiteral("Hello World 123中文abc");
        QTest::newRow("both hands pair the letters and leave the odd one out")
            << hello << chords::KeyMode::BothHands << QStringList { "el", "lo", "or", "ld", "ab" };
        QTest::newRow("one hand takes every letter")
            << hello << chords::KeyMode::LeftHand
            << QStringList { "e", "l", "l", "o", "o", "r", "l", "d", "a", "b", "c" };
        QTest::newRow("nothing but capitals, digits and signs")
            << QStringLiteral("ABC 123 ,.;'\t") << chords::KeyMode::RightHand << QStringList {};
        // Only x, y and z fall in a..z, and the lone "z" is dropped.
        QTest::newRow("letters beyond z do not count")
            << QStringLiteral("àéöxyzß") << chords::KeyMode::BothHands << QStringList { "xy" };
    }
    void lettersAndItems()
    {
        QFETCH(QString, text);
        QFETCH(chords::KeyMode, mode);
        QFETCH(QStringList, items);
        QCOMPARE(cutItems(practiceLetters(text), mode), items);
    }

    // Whatever the draws, the shuffle is one cycle through all positions.
    void theShuffleIsOneCycle_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<double>>("draws");
        QTest::newRow("two letters") << 2 << QList<double> { 0.5 };
        QTest::newRow("always the next position") << 5 << QList<double> { 0.0 };
        QTest::newRow("always the last position") << 5 << QList<double> { 0.999999 };
        QTest::newRow("mixed draws") << 26 << QList<double> { 0.3, 0.9, 0.0, 0.55, 0.71, 0.12 };
        // A draw of exactly 1.0 must still pick a position inside the string.
        QTest::newRow("a source that strays to 1") << 7 << QList<double> { 1.0, 0.4 };
    }
    void theShuffleIsOneCycle()
    {
        QFETCH(int, n);
        QFETCH(QList<double>, draws);
        platform::testing::ScriptedRandom random(draws);
        QString letters = distinct(n);
        sattoloShuffle(letters, random);
        verifyOneCycle(letters);
    }

    // Uses a real random source seeded from the clock, with no scripted draws.
    void theShuffleWithTheTimeOfDay()
    {
        platform::TimeOfDayRandom random;
        random.seedFromTimeOfDay();
        QString letters = distinct(1000);
        sattoloShuffle(letters, random);
        verifyOneCycle(letters);
    }

    void randomItems_data()
    {
        QTest::addColumn<chords::KeyMode>("mode");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QStringList>("items");
        // The three draws are used in turn and then start over: a, z, n, a, z, n. With 26 letters,
        // a draw of 0.5 picks letter 13, which is "n".
        QTest::newRow("both hands: two letters of all 26")
            << chords::KeyMode::BothHands << QList<double> { 0.0, 0.999, 0.5 }
            << QStringList { "az", "na", "zn" };
        QTest::newRow("left hand: the letters it types by chords")
            << chords::KeyMode::LeftHand << QList<double> { 0.0, 0.999, 0.5 }
            << QStringList { "y", "m", "h" };
        QTest::newRow("right hand: the letters it types by chords")
            << chords::KeyMode::RightHand << QList<double> { 0.0, 0.999, 0.5 }
            << QStringList { "q", "b", "d" };
    }
    void randomItems()
    {
        QFETCH(chords::KeyMode, mode);
        QFETCH(QList<double>, draws);
        QFETCH(QStringList, items);
        platform::testing::ScriptedRandom random(draws);
        // The number of items asked for is the size of the expected list.
        QCOMPARE(keypractice::randomItems(int(items.size()), mode, random), items);
    }

    void wantedItemCount_data()
    {
        QTest::addColumn<QString>("text");
        // An empty optional is compared as 0.
        QTest::addColumn<int>("count"); // 0: outside 5..10000
        QTest::newRow("100") << "100" << 100;
        QTest::newRow("the fewest") << "5" << 5;
        QTest::newRow("too few") << "4" << 0;
        QTest::newRow("the most") << "10000" << 10000;
        QTest::newRow("too many") << "20000" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("a number then letters") << "12abc" << 12;
        QTest::newRow("letters first") << "abc12" << 0;
        // Blanks are skipped wherever they fall, so " 1 5" reads as 15.
        QTest::newRow("blanks anywhere") << " 1 5" << 15;
        QTest::newRow("plus sign") << "+8" << 8;
        QTest::newRow("negative") << "-7" << 0;
        // The value is rounded, with halves going to the even neighbour: 5.5 gives 6 and 6.5 gives
        // 6.
        QTest::newRow("rounded up") << "4.6" << 5;
        QTest::newRow("half to even, up") << "5.5" << 6;
        QTest::newRow("half to even, down") << "6.5" << 6;
        QTest::newRow("exponent") << "1e3" << 1000;
        // D serves as an exponent mark just as e does, so "2D2" gives 2 times 10 squared, which is
        // 200.
        QTest::newRow("exponent with D") << "2D2" << 200;
        QTest::newRow("an exponent without digits") << "12e" << 12;
        QTest::newRow("an overflowing exponent") << "9e999" << 0;
        QTest::newRow("a vanishing exponent") << "9e-999" << 0;
        // Reading stops at the comma, which leaves 1. That is below 5, so the result is empty.
        QTest::newRow("a comma ends it") << "1,000" << 0;
        QTest::newRow("a point alone") << "." << 0;
    }
    void wantedItemCount()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QCOMPARE(keypractice::wantedItemCount(text).value_or(0), count);
    }
};

QTEST_GUILESS_MAIN(TestItemRules)
#include "tst_itemrules.moc"
