// SPDX-License-Identifier: GPL-3.0-or-later
// What the keyboard check holds: every two-key chord, left hand first, then two-hand strokes. The
// quick check's hold every key of the left hand with every key of the right hand and every chord
// at least once, far fewer than every pairing; the full check's hold those and every two-hand
// stroke of key practice. And how long holding them takes.
#include "chords/chordkeyboard.h"
#include "chords/strokequality.h"
#include "keycheck/logic/combinations.h"

#include <QSet>
#include <QTest>

#include <algorithm>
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
    const auto list = chords::chordList();
    return { list.begin(), list.end() };
}

// "W+E+J" as virtual keys, "." the full stop and ";" the semicolon.
chords::KeyList keyList(const QString& text)
{
    chords::KeyList keys;
    for (const QString& name : text.split(u'+', Qt::SkipEmptyParts)) {
        keys.append(name == u"." ? quint8(190)
                : name == u";"   ? quint8(186)
                : name == u","   ? quint8(188)
                                 : quint8(name[0].unicode()));
    }
    return keys;
}

// Every two-hand stroke of key practice, as the chord keyboard types them: each letter the left
// hand types with each the right hand types.
QList<chords::KeyList> strokesOfPractice()
{
    const chords::ChordKeyboard keyboard;
    QList<chords::KeyList> strokes;
    for (char16_t left = u'a'; left <= u'z'; ++left) {
        for (char16_t right = u'a'; right <= u'z'; ++right)
            strokes.append(chords::strokeKeys(keyboard, QChar(left), QChar(right)));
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

// The keys of each hand that practice strikes: those that type a letter alone, and those of
// every chord of the list.
QSet<int> keysOfHand(const Chords& list, chords::Hand hand)
{
    const chords::HandMap handMap = chords::buildHandMap();
    QSet<int> keys;
    for (const chords::ChordRegistration& entry : list) {
        const bool letter = entry.character >= u'a' && entry.character <= u'z';
        for (const int key : { entry.firstKey, entry.secondKey }) {
            if (key != 0 && (entry.secondKey != 0 || letter)
                && chords::handOf(handMap, key) == hand)
                keys.insert(key);
        }
    }
    return keys;
}

// Whether every key of the left hand is held with every key of the right hand in some stroke.
QStringList pairsNeverHeld(const QList<chords::KeyList>& strokes, const Chords& list)
{
    const chords::HandMap handMap = chords::buildHandMap();
    QSet<QPair<int, int>> held;
    for (const chords::KeyList& stroke : strokes) {
        for (const int a : stroke) {
            for (const int b : stroke) {
                if (chords::handOf(handMap, a) == L && chords::handOf(handMap, b) == R)
                    held.insert({ a, b });
            }
        }
    }
    QStringList never;
    for (const int a : keysOfHand(list, L)) {
        for (const int b : keysOfHand(list, R)) {
            if (!held.contains({ a, b }))
                never << chords::keysText(chords::KeyList { quint8(a), quint8(b) });
        }
    }
    never.sort();
    return never;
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
        const chords::HandMap handMap = chords::buildHandMap();
        for (const chords::KeyList& stroke : all.sliced(chords.size())) {
            QVERIFY(stroke.size() >= 2 && stroke.size() <= 4);
            QCOMPARE(chords::handOf(handMap, stroke[0]), L);
            QCOMPARE(chords::handOf(handMap, stroke[stroke.size() - 1]), R);
        }
        QCOMPARE(QSet<chords::KeyList>(all.begin(), all.end()).size(), all.size());
    }

    // Every key of the left hand with every key of the right hand, Q, T, A, Z, B, 1 and H among
    // them, few enough to hold one after another.
    void theQuickCheckHoldsEveryKeyWithEveryKeyOfTheOtherHand()
    {
        const keycheck::CheckLists lists = keycheck::checkLists();
        QCOMPARE(keysOfHand(realChords(), L).size(), 19);
        QCOMPARE(keysOfHand(realChords(), R).size(), 18);
        QCOMPARE(pairsNeverHeld(lists.quick, realChords()), QStringList {});
        for (const char* pair : { "Q+H", "T+K", "A+N", "Z+;", "B+7", "1+H" }) {
            const chords::KeyList keys = keyList(QString::fromUtf8(pair));
            QVERIFY2(std::any_of(lists.quick.begin(), lists.quick.end(),
                         [&](const chords::KeyList& stroke) {
                             return stroke.contains(keys[0]) && stroke.contains(keys[1]);
                         }),
                pair);
        }
        QCOMPARE(lists.quick.size(), 191);
        const qsizetype chords = keycheck::handChords(chords::chordList(), L).size()
            + keycheck::handChords(chords::chordList(), R).size();
        QCOMPARE(lists.quick.sliced(chords),
            keycheck::twoHandStrokes(chords::chordList(), chords::buildHandMap()));
    }

    // Every two-hand stroke of key practice: each of the 26 letters the left hand types with each
    // of the 26 the right hand types, T+K+. (tw), A+N and G+L among them.
    void practiceStrokesAreEveryTwoHandStrokeOfPractice()
    {
        const QList<chords::KeyList> strokes
            = keycheck::practiceStrokes(chords::chordList(), chords::buildHandMap());
        const QList<chords::KeyList> struck = strokesOfPractice();
        QCOMPARE(struck.size(), 676);
        QCOMPARE(QSet<chords::KeyList>(strokes.begin(), strokes.end()),
            QSet<chords::KeyList>(struck.begin(), struck.end()));
        QCOMPARE(strokes.size(), struck.size());
        for (const char* stroke : { "T+K+.", "A+N", "G+L", "D+F+J+K" })
            QVERIFY2(strokes.contains(keyList(QString::fromUtf8(stroke))), stroke);
    }

    void strokesOfFewEntries_data()
    {
        QTest::addColumn<Chords>("chords");
        QTest::addColumn<QStringList>("practice");
        QTest::addColumn<QStringList>("quick");
        // y by D+F and d by D on the left; a by J+K and u by U, a key in no chord, on the right.
        const Chords few { letter('D', 0, L, u'd'), letter('U', 0, R, u'u'),
            letter('D', 'F', L, u'y'), letter('J', 'K', R, u'a') };
        QTest::newRow("chords and keys alone")
            << few << QStringList { "D+F+J+K", "D+F+U", "D+J+K", "D+U" }
            << QStringList { "D+F+J+K", "D+F+U" };
        // A symbol chord is held in the quick check, never struck in practice.
        QTest::newRow("a symbol chord")
            << Chords { letter('D', 'F', L, u'y'), chord('F', 'G', L), letter('J', 'K', R, u'a') }
            << QStringList { "D+F+J+K" } << QStringList { "D+F+J+K", "F+G+J+K" };
        // S+D listed for the right hand lies under the left: no stroke pairs it, and its keys
        // are held alone.
        QTest::newRow("a chord of the other hand's keys") << Chords {
            letter('D', 'F', L, u'y'), letter('J', 'K', R, u'a'), letter('S', 'D', R, u'l')
        } << QStringList { "D+F+J+K" } << QStringList { "D+F+J+K", "S+J+K" };
        QTest::newRow("no chord of the right hand")
            << Chords { letter('D', 'F', L, u'y') } << QStringList {} << QStringList {};
    }
    void strokesOfFewEntries()
    {
        QFETCH(Chords, chords);
        QTEST(texts(keycheck::practiceStrokes(chords, chords::buildHandMap())), "practice");
        QStringList quick = texts(keycheck::twoHandStrokes(chords, chords::buildHandMap()));
        quick.sort();
        QTEST(quick, "quick");
    }

    // The full check asks every two-hand stroke of practice, and all that the quick check asks,
    // each once, in the order of the left hand's part, then the right hand's.
    void theFullCheckAsksEveryPractisedStrokeAndAllOfTheQuick()
    {
        const keycheck::CheckLists lists = keycheck::checkLists();
        const QSet<chords::KeyList> full(lists.full.begin(), lists.full.end());
        QSet<chords::KeyList> expected(lists.quick.begin(), lists.quick.end());
        for (const chords::KeyList& keys : strokesOfPractice())
            expected.insert(keys);
        QCOMPARE(full, expected);
        QCOMPARE(lists.full.size(), full.size());
        QVERIFY(full.contains(keyList("T+K+.")));
        const qsizetype chords = keycheck::handChords(chords::chordList(), L).size()
            + keycheck::handChords(chords::chordList(), R).size();
        QCOMPARE(lists.full.sliced(chords),
            keycheck::fullStrokes(chords::chordList(), chords::buildHandMap()));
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

    // With any chord list: every key of one hand with every key of the other, each chord under
    // its hand at least once, the left hand's keys first.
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
        // Keys that type letters alone, in no chord: held alone with the other hand's.
        QTest::newRow("keys alone") << Chords { letter('Q', 0, L, u'q'), letter('H', 0, R, u'h'),
            chord('D', 'F', L), chord('J', 'K', R) };
    }
    void strokesHoldEveryKeyAcrossTheHands()
    {
        QFETCH(Chords, chords);
        const chords::HandMap handMap = chords::buildHandMap();
        const QList<chords::KeyList> strokes = keycheck::twoHandStrokes(chords, handMap);
        QCOMPARE(pairsNeverHeld(strokes, chords), QStringList {});
        QSet<chords::KeyList> seen;
        QSet<chords::KeyList> chordsHeld;
        for (const chords::KeyList& stroke : strokes) {
            QVERIFY2(!seen.contains(stroke), "a stroke twice");
            seen.insert(stroke);
            qsizetype leftKeys = 0;
            while (leftKeys < stroke.size() && chords::handOf(handMap, stroke[leftKeys]) == L)
                ++leftKeys;
            QVERIFY(leftKeys >= 1 && leftKeys <= 2);
            QVERIFY(stroke.size() - leftKeys >= 1 && stroke.size() - leftKeys <= 2);
            for (qsizetype i = leftKeys; i < stroke.size(); ++i)
                QCOMPARE(chords::handOf(handMap, stroke[i]), R);
            if (leftKeys == 2)
                chordsHeld.insert({ stroke[0], stroke[1] });
            if (stroke.size() - leftKeys == 2)
                chordsHeld.insert({ stroke[leftKeys], stroke[leftKeys + 1] });
        }
        for (const chords::ChordRegistration& c : chords) {
            if (c.secondKey != 0 && chords::handOf(handMap, c.firstKey) == c.hand
                && chords::handOf(handMap, c.secondKey) == c.hand)
                QVERIFY2(chordsHeld.contains({ quint8(c.firstKey), quint8(c.secondKey) }),
                    qPrintable(chords::keysText(
                        chords::KeyList { quint8(c.firstKey), quint8(c.secondKey) })));
        }
    }

    // The chord list's pairing is much smaller than every left chord with every right chord and
    // every key alone with every chord.
    void fewerThanEveryPairing()
    {
        const QList<chords::KeyList> practice
            = keycheck::practiceStrokes(chords::chordList(), chords::buildHandMap());
        const qsizetype strokes
            = keycheck::twoHandStrokes(chords::chordList(), chords::buildHandMap()).size();
        QVERIFY2(strokes * 3 < practice.size(),
            qPrintable(QStringLiteral("%1 of %2").arg(strokes).arg(practice.size())));
    }

    void noStrokesWithoutKeysOfBothHands()
    {
        const Chords leftOnly { chord('D', 'F', L), chord('S', 'D', L) };
        QVERIFY(keycheck::twoHandStrokes(leftOnly, chords::buildHandMap()).isEmpty());
        QVERIFY(keycheck::practiceStrokes(leftOnly, chords::buildHandMap()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCombinations)
#include "tst_combinations.moc"
