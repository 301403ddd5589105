#include "keycheck/logic/combinations.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace keycheck {

namespace {

    using Chord = std::pair<int, int>;

    // The chords listed for `hand` whose two keys the hand map gives to that hand.
    QList<Chord> chordsUnderHand(std::span<const chords::ChordRegistration> list,
        const chords::HandMap& handMap, chords::Hand hand)
    {
        QList<Chord> under;
        for (const chords::ChordRegistration& chord : list) {
            if (chord.secondKey != 0 && chord.hand == hand
                && chords::handOf(handMap, chord.firstKey) == hand
                && chords::handOf(handMap, chord.secondKey) == hand)
                under.append({ chord.firstKey, chord.secondKey });
        }
        return under;
    }

    // Indices of chords that between them hold every key of `chords`: first each chord that is
    // the only one with one of its keys, then, until every key is held, the chord that adds the
    // most keys not yet held (the earliest in the list among equals).
    QList<int> keyCover(const QList<Chord>& chords)
    {
        QHash<int, int> chordsOfKey;
        for (const auto& [first, second] : chords) {
            ++chordsOfKey[first];
            ++chordsOfKey[second];
        }
        QList<int> cover;
        QSet<int> held;
        auto take = [&](int index) {
            cover.append(index);
            held.insert(chords[index].first);
            held.insert(chords[index].second);
        };
        for (int i = 0; i < chords.size(); ++i) {
            const auto& [first, second] = chords[i];
            if (chordsOfKey[first] == 1 || chordsOfKey[second] == 1)
                take(i);
        }
        while (held.size() < chordsOfKey.size()) {
            int best = -1, bestAdded = 0;
            for (int i = 0; i < chords.size(); ++i) {
                const int added
                    = int(!held.contains(chords[i].first)) + int(!held.contains(chords[i].second));
                if (added > bestAdded) {
                    best = i;
                    bestAdded = added;
                }
            }
            take(best);
        }
        return cover;
    }

    QList<int> outside(const QList<int>& cover, qsizetype count)
    {
        QList<int> rest;
        for (int i = 0; i < count; ++i) {
            if (!cover.contains(i))
                rest.append(i);
        }
        return rest;
    }

} // namespace

QList<chords::KeyList> handChords(
    std::span<const chords::ChordRegistration> list, chords::Hand hand)
{
    QList<chords::KeyList> all;
    for (const chords::ChordRegistration& chord : list) {
        if (chord.secondKey != 0 && chord.hand == hand)
            all.append({ quint8(chord.firstKey), quint8(chord.secondKey) });
    }
    return all;
}

QList<chords::KeyList> twoHandStrokes(
    std::span<const chords::ChordRegistration> list, const chords::HandMap& handMap)
{
    const QList<Chord> left = chordsUnderHand(list, handMap, chords::Hand::Left);
    const QList<Chord> right = chordsUnderHand(list, handMap, chords::Hand::Right);
    if (left.isEmpty() || right.isEmpty())
        return {};
    const QList<int> leftCover = keyCover(left);
    const QList<int> rightCover = keyCover(right);

    QList<std::pair<int, int>> pairs;
    for (const int l : leftCover) {
        for (const int r : rightCover)
            pairs.append({ l, r });
    }
    // The chords outside the covers, each in one stroke; where one side has none left, its cover
    // chords stand in.
    QList<int> leftRest = outside(leftCover, left.size());
    QList<int> rightRest = outside(rightCover, right.size());
    const qsizetype rest = std::max(leftRest.size(), rightRest.size());
    if (leftRest.isEmpty())
        leftRest = leftCover;
    if (rightRest.isEmpty())
        rightRest = rightCover;
    for (qsizetype k = 0; k < rest; ++k)
        pairs.append({ leftRest[k % leftRest.size()], rightRest[k % rightRest.size()] });
    std::sort(pairs.begin(), pairs.end());

    QList<chords::KeyList> strokes;
    for (const auto& [l, r] : pairs) {
        strokes.append({ quint8(left[l].first), quint8(left[l].second), quint8(right[r].first),
            quint8(right[r].second) });
    }
    return strokes;
}

QList<chords::KeyList> checkCombinations()
{
    const std::span<const chords::ChordRegistration> list = chords::twoKeyChords();
    return handChords(list, chords::Hand::Left) + handChords(list, chords::Hand::Right)
        + twoHandStrokes(list, chords::buildHandMap());
}

} // namespace keycheck
