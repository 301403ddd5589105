#include "keycheck/logic/combinations.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace keycheck {

namespace {

    using keypractice::ChordRegistration;
    using keypractice::LeftHandKey;
    using keypractice::RightHandKey;

    using Chord = std::pair<int, int>;

    // The chords listed for `hand` whose two keys the hand map gives to that hand.
    QList<Chord> chordsUnderHand(
        std::span<const ChordRegistration> chords, const keypractice::HandMap& handMap, int hand)
    {
        QList<Chord> under;
        for (const ChordRegistration& chord : chords) {
            if (chord.secondKey != 0 && chord.hand == hand && handMap[chord.firstKey] == hand
                && handMap[chord.secondKey] == hand)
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

QList<Keys> handChords(std::span<const ChordRegistration> chords, int hand)
{
    QList<Keys> all;
    for (const ChordRegistration& chord : chords) {
        if (chord.secondKey != 0 && chord.hand == hand)
            all.append({ quint8(chord.firstKey), quint8(chord.secondKey) });
    }
    return all;
}

QList<Keys> twoHandStrokes(
    std::span<const ChordRegistration> chords, const keypractice::HandMap& handMap)
{
    const QList<Chord> left = chordsUnderHand(chords, handMap, LeftHandKey);
    const QList<Chord> right = chordsUnderHand(chords, handMap, RightHandKey);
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

    QList<Keys> strokes;
    for (const auto& [l, r] : pairs) {
        strokes.append({ quint8(left[l].first), quint8(left[l].second), quint8(right[r].first),
            quint8(right[r].second) });
    }
    return strokes;
}

QList<Keys> checkCombinations()
{
    const std::span<const ChordRegistration> chords = keypractice::twoKeyChords();
    return handChords(chords, LeftHandKey) + handChords(chords, RightHandKey)
        + twoHandStrokes(chords, keypractice::buildHandMap());
}

} // namespace keycheck
