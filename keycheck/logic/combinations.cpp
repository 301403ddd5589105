// SPDX-License-Identifier: GPL-3.0-or-later
#include "keycheck/logic/combinations.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace keycheck {

namespace {

    using Chord = std::pair<int, int>;
    // A left chord and a right chord, by their places in the lists of chordsUnderHand.
    using Stroke = std::pair<int, int>;

    bool typesLetter(const chords::ChordRegistration& chord)
    {
        return chord.character >= u'a' && chord.character <= u'z';
    }

    // The chords listed for `hand` whose two keys the hand map gives to that hand; of them only
    // those that type a letter when `letters`.
    QList<Chord> chordsUnderHand(std::span<const chords::ChordRegistration> list,
        const chords::HandMap& handMap, chords::Hand hand, bool letters = false)
    {
        QList<Chord> under;
        for (const chords::ChordRegistration& chord : list) {
            if (chord.secondKey != 0 && chord.hand == hand
                && chords::handOf(handMap, chord.firstKey) == hand
                && chords::handOf(handMap, chord.secondKey) == hand
                && (!letters || typesLetter(chord)))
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

    // The strokes of the quick check: every cover chord of one hand with every one of the other,
    // and the chords outside the covers each in one stroke.
    QList<Stroke> coverStrokes(const QList<Chord>& left, const QList<Chord>& right)
    {
        if (left.isEmpty() || right.isEmpty())
            return {};
        const QList<int> leftCover = keyCover(left);
        const QList<int> rightCover = keyCover(right);

        QList<Stroke> strokes;
        for (const int l : leftCover) {
            for (const int r : rightCover)
                strokes.append({ l, r });
        }
        // The chords outside the covers, each in one stroke; where one side has none left, its
        // cover chords stand in.
        QList<int> leftRest = outside(leftCover, left.size());
        QList<int> rightRest = outside(rightCover, right.size());
        const qsizetype rest = std::max(leftRest.size(), rightRest.size());
        if (leftRest.isEmpty())
            leftRest = leftCover;
        if (rightRest.isEmpty())
            rightRest = rightCover;
        for (qsizetype k = 0; k < rest; ++k)
            strokes.append({ leftRest[k % leftRest.size()], rightRest[k % rightRest.size()] });
        std::sort(strokes.begin(), strokes.end());
        return strokes;
    }

    // Every letter chord of one hand with every one of the other, by their places in `left` and
    // `right`, which hold them among the other chords.
    QList<Stroke> everyLetterStroke(const QList<Chord>& left, const QList<Chord>& right,
        const QList<Chord>& leftLetters, const QList<Chord>& rightLetters)
    {
        QList<Stroke> strokes;
        for (const Chord& l : leftLetters) {
            for (const Chord& r : rightLetters)
                strokes.append({ int(left.indexOf(l)), int(right.indexOf(r)) });
        }
        return strokes;
    }

    QList<chords::KeyList> keysOf(
        const QList<Stroke>& strokes, const QList<Chord>& left, const QList<Chord>& right)
    {
        QList<chords::KeyList> all;
        for (const auto& [l, r] : strokes) {
            all.append({ quint8(left[l].first), quint8(left[l].second), quint8(right[r].first),
                quint8(right[r].second) });
        }
        return all;
    }

    // The chords of each hand that strokes pair, all of them and those that type letters.
    struct StrokeChords {
        StrokeChords(std::span<const chords::ChordRegistration> list, const chords::HandMap& map)
            : left(chordsUnderHand(list, map, chords::Hand::Left))
            , right(chordsUnderHand(list, map, chords::Hand::Right))
            , leftLetters(chordsUnderHand(list, map, chords::Hand::Left, true))
            , rightLetters(chordsUnderHand(list, map, chords::Hand::Right, true))
        {
        }
        [[nodiscard]] QList<Stroke> letterStrokes() const
        {
            return everyLetterStroke(left, right, leftLetters, rightLetters);
        }

        QList<Chord> left, right, leftLetters, rightLetters;
    };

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
    const StrokeChords paired(list, handMap);
    return keysOf(coverStrokes(paired.left, paired.right), paired.left, paired.right);
}

QList<chords::KeyList> letterStrokes(
    std::span<const chords::ChordRegistration> list, const chords::HandMap& handMap)
{
    const StrokeChords paired(list, handMap);
    return keysOf(paired.letterStrokes(), paired.left, paired.right);
}

QList<chords::KeyList> fullStrokes(
    std::span<const chords::ChordRegistration> list, const chords::HandMap& handMap)
{
    const StrokeChords paired(list, handMap);
    QList<Stroke> strokes = coverStrokes(paired.left, paired.right) + paired.letterStrokes();
    std::sort(strokes.begin(), strokes.end());
    strokes.erase(std::unique(strokes.begin(), strokes.end()), strokes.end());
    return keysOf(strokes, paired.left, paired.right);
}

int estimatedSeconds(const QList<chords::KeyList>& combinations, qsizetype from)
{
    // In half seconds.
    qsizetype halves = 0;
    for (qsizetype i = std::max<qsizetype>(from, 0); i < combinations.size(); ++i)
        halves += 2 + combinations[i].size();
    return int((halves + 1) / 2);
}

CheckLists checkLists()
{
    const std::span<const chords::ChordRegistration> list = chords::twoKeyChords();
    const chords::HandMap handMap = chords::buildHandMap();
    const QList<chords::KeyList> twoKey
        = handChords(list, chords::Hand::Left) + handChords(list, chords::Hand::Right);
    return { twoKey + twoHandStrokes(list, handMap), twoKey + fullStrokes(list, handMap) };
}

} // namespace keycheck
