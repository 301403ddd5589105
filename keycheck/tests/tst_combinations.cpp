// What the keyboard check holds: every two-key chord, left hand first, then two-hand strokes that
// hold every key of the left hand with every key of the right hand and every chord at least once,
// far fewer than every pairing.
#include "keycheck/logic/combinations.h"

#include <QSet>
#include <QTest>

#include <vector>

using chords::ChordRegistration;
using chords::KeyList;

using Chords = std::vector<chords::ChordRegistration>;
Q_DECLARE_METATYPE(Chords)

namespace {

constexpr chords::Hand L = chords::Hand::Left, R = chords::Hand::Right;

chords::ChordRegistration chord(int first, int second, chords::Hand hand)
{
    return { first, second, hand };
}

Chords realChords()
{
    const auto chords = chords::twoKeyChords();
    return { chords.begin(), chords.end() };
}

// The chords of `hand` whose keys both lie under it, as the strokes may use them.
QList<chords::KeyList> strokeChords(const Chords& chords, chords::Hand hand)
{
    const chords::HandMap handMap = chords::buildHandMap();
    QList<chords::KeyList> under;
    for (const chords::ChordRegistration& c : chords) {
        if (c.hand == hand && chords::handOf(handMap, c.firstKey) == hand
            && chords::handOf(handMap, c.secondKey) == hand)
            under.append({ quint8(c.firstKey), quint8(c.secondKey) });
    }
    return under;
}

chords::KeyList leftHalf(const chords::KeyList& stroke) { return { stroke[0], stroke[1] }; }
chords::KeyList rightHalf(const chords::KeyList& stroke) { return { stroke[2], stroke[3] }; }

QSet<int> keysOf(const QList<chords::KeyList>& chords)
{
    QSet<int> keys;
    for (const chords::KeyList& c : chords)
        keys.unite({ c[0], c[1] });
    return keys;
}

} // namespace

class TestCombinations : public QObject {
    Q_OBJECT
private slots:
    void chordsComeFirstLeftHandThenRight()
    {
        const QList<chords::KeyList> all = keycheck::checkCombinations();
        QList<chords::KeyList> chords;
        for (const chords::Hand hand : { L, R }) {
            for (const chords::ChordRegistration& c : chords::twoKeyChords()) {
                if (c.hand == hand)
                    chords.append({ quint8(c.firstKey), quint8(c.secondKey) });
            }
        }
        QCOMPARE(all.first(chords.size()), chords);
        QCOMPARE(all.first(2), (QList<chords::KeyList> { { 'W', 'E' }, { 'R', 'E' } }));
        for (const chords::KeyList& stroke : all.sliced(chords.size()))
            QCOMPARE(stroke.size(), 4);
        // Few enough to hold one after another.
        QVERIFY2(all.size() < 150, qPrintable(QString::number(all.size())));
    }

    void strokesHoldEveryKeyAcrossTheHands_data()
    {
        QTest::addColumn<Chords>("chords");
        QTest::newRow("the chord list") << realChords();
        // Every chord is needed to hold all the keys: every left chord with every right one.
        QTest::newRow("covers only") << Chords { chord('S', 'D', L), chord('F', 'G', L),
            chord('J', 'K', R), chord('L', 'I', R), chord('M', 'N', R) };
        // A, D and F need two chords of three; W+E and S+F stand outside the cover.
        QTest::newRow("chords beyond the cover") << Chords { chord('A', 'S', L), chord('D', 'F', L),
            chord('W', 'E', L), chord('S', 'F', L), chord('J', 'K', R), chord('K', 'L', R) };
        // 1+2 is a right-hand chord of left-hand keys: no stroke pairs it.
        QTest::newRow("a chord of the other hand's keys")
            << Chords { chord('D', 'F', L), chord('J', 'K', R), chord('1', '2', R) };
    }
    void strokesHoldEveryKeyAcrossTheHands()
    {
        QFETCH(Chords, chords);
        const QList<chords::KeyList> strokes
            = keycheck::twoHandStrokes(chords, chords::buildHandMap());
        const QList<chords::KeyList> left = strokeChords(chords, L);
        const QList<chords::KeyList> right = strokeChords(chords, R);

        QSet<QPair<int, int>> pairsHeld;
        QSet<chords::KeyList> seen;
        QSet<int> leftUsed, rightUsed;
        for (const chords::KeyList& stroke : strokes) {
            QCOMPARE(stroke.size(), 4);
            QVERIFY2(!seen.contains(stroke), "a stroke twice");
            seen.insert(stroke);
            const qsizetype l = left.indexOf(leftHalf(stroke));
            const qsizetype r = right.indexOf(rightHalf(stroke));
            QVERIFY2(l >= 0 && r >= 0, "a left chord, then a right chord");
            leftUsed.insert(int(l));
            rightUsed.insert(int(r));
            for (const int a : leftHalf(stroke)) {
                for (const int b : rightHalf(stroke))
                    pairsHeld.insert({ a, b });
            }
        }
        QCOMPARE(leftUsed.size(), left.size());
        QCOMPARE(rightUsed.size(), right.size());
        for (const int a : keysOf(left)) {
            for (const int b : keysOf(right))
                QVERIFY2(pairsHeld.contains({ a, b }),
                    qPrintable(QStringLiteral("%1 with %2").arg(QChar(a)).arg(QChar(b))));
        }
        // In the order of the left chord, then the right chord.
        for (qsizetype i = 1; i < strokes.size(); ++i) {
            const auto order = [&](const chords::KeyList& s) {
                return std::pair(left.indexOf(leftHalf(s)), right.indexOf(rightHalf(s)));
            };
            QVERIFY(order(strokes[i - 1]) < order(strokes[i]));
        }
    }

    // The chord list's pairing is much smaller than every left chord with every right chord.
    void fewerThanEveryPairing()
    {
        const Chords chords = realChords();
        const qsizetype every = strokeChords(chords, L).size() * strokeChords(chords, R).size();
        const qsizetype strokes = keycheck::twoHandStrokes(chords, chords::buildHandMap()).size();
        QVERIFY2(
            strokes * 4 < every, qPrintable(QStringLiteral("%1 of %2").arg(strokes).arg(every)));
    }

    void noStrokesWithoutChordsOfBothHands()
    {
        const Chords leftOnly { chord('D', 'F', L), chord('S', 'D', L) };
        QVERIFY(keycheck::twoHandStrokes(leftOnly, chords::buildHandMap()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCombinations)
#include "tst_combinations.moc"
