// SPDX-License-Identifier: GPL-3.0-or-later
// What the keyboard check holds: every two-key chord, left hand first, then two-hand strokes. The
// quick check's hold every key of the left hand with every key of the right hand and every chord
// at least once, far fewer than every pairing; the full check's hold those and every stroke that a
// learner strikes with a letter chord on each hand. And how long holding them takes.
#include "chords/chordkeyboard.h"
#include "keycheck/logic/combinations.h"

#include <QSet>
#include <QTest>

#include <vector>

using chords::ChordRegistration;
using chords::KeyList;

using Chords = std::vector<chords::ChordRegistration>;
Q_DECLARE_METATYPE(Chords)
Q_DECLARE_METATYPE(record::CheckKind)

namespace {

constexpr chords::Hand L = chords::Hand::Left, R = chords::Hand::Right;

chords::ChordRegistration chord(int first, int second, chords::Hand hand)
{
    return { first, second, hand };
}

chords::ChordRegistration letter(int first, int second, chords::Hand hand, char16_t character)
{
    return { first, second, hand, character };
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

// Every stroke a learner strikes with a chord on both hands, as the chord keyboard types them: a
// letter the left hand types by a chord, and one the right hand types by a chord.
QList<chords::KeyList> strokesOfTwoLetterChords()
{
    const chords::ChordKeyboard keyboard;
    QList<chords::KeyList> strokes;
    for (char16_t left = u'a'; left <= u'z'; ++left) {
        const auto leftKeys = keyboard.keysFor(QChar(left), L);
        for (char16_t right = u'a'; right <= u'z'; ++right) {
            const auto rightKeys = keyboard.keysFor(QChar(right), R);
            if (leftKeys[1] != 0 && rightKeys[1] != 0)
                strokes.append({ leftKeys[0], leftKeys[1], rightKeys[0], rightKeys[1] });
        }
    }
    return strokes;
}

QStringList texts(const QList<chords::KeyList>& combinations)
{
    QStringList all;
    for (const chords::KeyList& keys : combinations)
        all.append(chords::keysText(keys));
    return all;
}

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
    void chordsComeFirstLeftHandThenRight_data()
    {
        QTest::addColumn<record::CheckKind>("kind");
        QTest::newRow("quick") << record::CheckKind::Quick;
        QTest::newRow("full") << record::CheckKind::Full;
    }
    void chordsComeFirstLeftHandThenRight()
    {
        QFETCH(record::CheckKind, kind);
        const QList<chords::KeyList> all = keycheck::checkLists().of(kind);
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
        QCOMPARE(QSet<chords::KeyList>(all.begin(), all.end()).size(), all.size());
    }

    // The quick check stays what every check asked before there were kinds: few enough to hold
    // one after another, and blind to most two-hand strokes.
    void theQuickCheckAsksWhatItAlwaysDid()
    {
        const keycheck::CheckLists lists = keycheck::checkLists();
        QCOMPARE(lists.quick.size(), 124);
        const qsizetype chords = chords::twoKeyChords().size();
        QCOMPARE(lists.quick.sliced(chords),
            keycheck::twoHandStrokes(chords::twoKeyChords(), chords::buildHandMap()));
        QVERIFY(!lists.quick.contains(chords::KeyList { 'D', 'F', 'J', 'K' }));
    }

    // Every stroke a learner strikes with a chord on each hand: each letter one hand types by a
    // chord with each the other hand types by a chord (165 with the chord list), no symbol chord,
    // and no chord of the other hand's keys.
    void letterStrokesAreEveryStrokeOfTwoLetterChords()
    {
        const QList<chords::KeyList> strokes
            = keycheck::letterStrokes(chords::twoKeyChords(), chords::buildHandMap());
        const QList<chords::KeyList> struck = strokesOfTwoLetterChords();
        QCOMPARE(struck.size(), 165);
        QCOMPARE(QSet<chords::KeyList>(strokes.begin(), strokes.end()),
            QSet<chords::KeyList>(struck.begin(), struck.end()));
        QCOMPARE(strokes.size(), struck.size());
    }

    void letterStrokesOfFewChords_data()
    {
        QTest::addColumn<Chords>("chords");
        QTest::addColumn<QStringList>("strokes");
        QTest::newRow("letters only") << Chords { letter('D', 'F', L, u'y'), chord('F', 'G', L),
            letter('J', 'K', R, u'a'), chord('L', 186, R) }
                                      << QStringList { "D+F+J+K" };
        QTest::newRow("in chord-list order")
            << Chords { letter('S', 'D', L, u'l'), letter('D', 'F', L, u'y'),
                   letter('J', 'K', R, u'a'), letter('K', 'L', R, u'b') }
            << QStringList { "S+D+J+K", "S+D+K+L", "D+F+J+K", "D+F+K+L" };
        // S+D listed for the right hand lies under the left: no stroke pairs it.
        QTest::newRow("a chord of the other hand's keys") << Chords { letter('D', 'F', L, u'y'),
            letter('J', 'K', R, u'a'), letter('S', 'D', R, u'l') }
                                                          << QStringList { "D+F+J+K" };
        QTest::newRow("no chord of the right hand")
            << Chords { letter('D', 'F', L, u'y') } << QStringList {};
    }
    void letterStrokesOfFewChords()
    {
        QFETCH(Chords, chords);
        QTEST(texts(keycheck::letterStrokes(chords, chords::buildHandMap())), "strokes");
    }

    // The full check asks every stroke of two letter chords, and all that the quick check asks,
    // each once, in the quick check's order.
    void theFullCheckAsksEveryLetterStrokeAndAllOfTheQuick()
    {
        const keycheck::CheckLists lists = keycheck::checkLists();
        const QSet<chords::KeyList> full(lists.full.begin(), lists.full.end());
        for (const chords::KeyList& keys : lists.quick)
            QVERIFY2(full.contains(keys), qPrintable(chords::keysText(keys)));
        for (const chords::KeyList& keys : strokesOfTwoLetterChords())
            QVERIFY2(full.contains(keys), qPrintable(chords::keysText(keys)));
        QVERIFY(full.contains(chords::KeyList { 'D', 'F', 'J', 'K' }));
        QSet<chords::KeyList> expected(lists.quick.begin(), lists.quick.end());
        for (const chords::KeyList& keys : strokesOfTwoLetterChords())
            expected.insert(keys);
        QCOMPARE(full, expected);
        QCOMPARE(lists.full.size(), full.size());

        const Chords chords = realChords();
        const QList<chords::KeyList> left = strokeChords(chords, L);
        const QList<chords::KeyList> right = strokeChords(chords, R);
        const auto order = [&](const chords::KeyList& s) {
            return std::pair(left.indexOf(leftHalf(s)), right.indexOf(rightHalf(s)));
        };
        const qsizetype first = chords::twoKeyChords().size();
        for (qsizetype i = first + 1; i < lists.full.size(); ++i)
            QVERIFY(order(lists.full[i - 1]) < order(lists.full[i]));
    }

    void estimatedSeconds_data()
    {
        QTest::addColumn<QList<chords::KeyList>>("combinations");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("seconds");
        const QList<chords::KeyList> chordThenStroke { { 'D', 'F' }, { 'D', 'F', 'J', 'K' } };
        QTest::newRow("none") << QList<chords::KeyList> {} << 0 << 0;
        QTest::newRow("a chord, a stroke") << chordThenStroke << 0 << 5;
        QTest::newRow("from the stroke") << chordThenStroke << 1 << 3;
        QTest::newRow("past the end") << chordThenStroke << 2 << 0;
        QTest::newRow("three keys, half seconds rounded up")
            << QList<chords::KeyList> { { 'D', 'F', 'J' } } << 0 << 3;
    }
    void estimatedSeconds()
    {
        QFETCH(QList<chords::KeyList>, combinations);
        QFETCH(int, from);
        QTEST(keycheck::estimatedSeconds(combinations, from), "seconds");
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
