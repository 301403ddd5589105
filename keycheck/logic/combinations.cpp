// SPDX-License-Identifier: GPL-3.0-or-later
#include "keycheck/logic/combinations.h"

#include <QSet>

#include <algorithm>
#include <optional>
#include <utility>

namespace keycheck {

namespace {

    // A chord of one hand, or a single key (second 0).
    using Part = std::pair<int, int>;
    // A left part and a right part, by their places in the hands' lists of parts.
    using Stroke = std::pair<int, int>;

    bool typesLetter(const chords::ChordRegistration& entry)
    {
        return entry.character >= u'a' && entry.character <= u'z';
    }

    bool isChord(const chords::ChordRegistration& entry) { return entry.secondKey != 0; }

    // What one hand holds in two-hand strokes: first its chords whose two keys lie under it (in
    // chord-list order), then its single keys by key code: those that type a letter alone, and
    // those in a chord of the list but in none of its own.
    struct HandParts {
        QList<Part> parts;
        qsizetype chordCount = 0; // the first parts are chords
        QList<int> lone; // the single keys in none of its chords, by their places in parts

        HandParts(std::span<const chords::ChordRegistration> list, const chords::HandMap& handMap,
            chords::Hand hand)
        {
            auto under = [&](int key) { return chords::handOf(handMap, key) == hand; };
            QSet<int> inOwnChords;
            for (const chords::ChordRegistration& entry : list) {
                if (isChord(entry) && entry.hand == hand && under(entry.firstKey)
                    && under(entry.secondKey)) {
                    parts.append({ entry.firstKey, entry.secondKey });
                    inOwnChords.unite({ entry.firstKey, entry.secondKey });
                }
            }
            chordCount = parts.size();
            QList<int> singles;
            auto addSingle = [&](int key) {
                if (under(key) && !singles.contains(key))
                    singles.append(key);
            };
            for (const chords::ChordRegistration& entry : list) {
                if (!isChord(entry) && typesLetter(entry))
                    addSingle(entry.firstKey);
                if (isChord(entry)) {
                    for (const int key : { entry.firstKey, entry.secondKey }) {
                        if (!inOwnChords.contains(key))
                            addSingle(key);
                    }
                }
            }
            std::sort(singles.begin(), singles.end());
            for (const int key : singles) {
                if (!inOwnChords.contains(key))
                    lone.append(int(parts.size()));
                parts.append({ key, 0 });
            }
        }

        // The part with which the hand types `letter`: the first entry of the list that types it
        // with keys under this hand, if it is one of the parts.
        [[nodiscard]] std::optional<int> partTyping(std::span<const chords::ChordRegistration> list,
            const chords::HandMap& handMap, chords::Hand hand, char16_t letter) const
        {
            for (const chords::ChordRegistration& entry : list) {
                if (entry.character != letter || chords::handOf(handMap, entry.firstKey) != hand)
                    continue;
                const qsizetype at = parts.indexOf(Part { entry.firstKey, entry.secondKey });
                return at < 0 ? std::nullopt : std::optional<int>(int(at));
            }
            return std::nullopt;
        }
    };

    // Indices of chords that between them hold every key of `chords`: first each chord that is
    // the only one with one of its keys, then, until every key is held, the chord that adds the
    // most keys not yet held (the earliest in the list among equals).
    QList<int> keyCover(const QList<Part>& chords)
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

    // The strokes of the quick check: every cover chord or lone key of one hand with every one
    // of the other, and the chords outside the covers each in one stroke.
    QList<Stroke> coverStrokes(const HandParts& left, const HandParts& right)
    {
        const QList<int> leftCover = keyCover(left.parts.first(left.chordCount));
        const QList<int> rightCover = keyCover(right.parts.first(right.chordCount));

        QList<Stroke> strokes;
        for (const int l : leftCover + left.lone) {
            for (const int r : rightCover + right.lone)
                strokes.append({ l, r });
        }
        // The chords outside the covers, each in one stroke; where one side has none left, its
        // cover chords stand in.
        if (!leftCover.isEmpty() && !rightCover.isEmpty()) {
            QList<int> leftRest = outside(leftCover, left.chordCount);
            QList<int> rightRest = outside(rightCover, right.chordCount);
            const qsizetype rest = std::max(leftRest.size(), rightRest.size());
            if (leftRest.isEmpty())
                leftRest = leftCover;
            if (rightRest.isEmpty())
                rightRest = rightCover;
            for (qsizetype k = 0; k < rest; ++k)
                strokes.append({ leftRest[k % leftRest.size()], rightRest[k % rightRest.size()] });
        }
        std::sort(strokes.begin(), strokes.end());
        return strokes;
    }

    // Each letter one hand types with each the other types, by their places in the hands' parts.
    QList<Stroke> everyPractisedStroke(std::span<const chords::ChordRegistration> list,
        const chords::HandMap& handMap, const HandParts& left, const HandParts& right)
    {
        QList<Stroke> strokes;
        for (char16_t l = u'a'; l <= u'z'; ++l) {
            const std::optional<int> leftPart
                = left.partTyping(list, handMap, chords::Hand::Left, l);
            for (char16_t r = u'a'; r <= u'z' && leftPart; ++r) {
                if (const auto rightPart = right.partTyping(list, handMap, chords::Hand::Right, r))
                    strokes.append({ *leftPart, *rightPart });
            }
        }
        std::sort(strokes.begin(), strokes.end());
        strokes.erase(std::unique(strokes.begin(), strokes.end()), strokes.end());
        return strokes;
    }

    QList<chords::KeyList> keysOf(
        const QList<Stroke>& strokes, const HandParts& left, const HandParts& right)
    {
        QList<chords::KeyList> all;
        for (const auto& [l, r] : strokes) {
            chords::KeyList keys;
            for (const Part& part : { left.parts[l], right.parts[r] }) {
                keys.append(quint8(part.first));
                if (part.second != 0)
                    keys.append(quint8(part.second));
            }
            all.append(keys);
        }
        return all;
    }

    // The parts of both hands.
    struct StrokeParts {
        StrokeParts(std::span<const chords::ChordRegistration> list, const chords::HandMap& map)
            : left(list, map, chords::Hand::Left)
            , right(list, map, chords::Hand::Right)
        {
        }
        HandParts left, right;
    };

} // namespace

QList<chords::KeyList> handChords(
    std::span<const chords::ChordRegistration> list, chords::Hand hand)
{
    QList<chords::KeyList> all;
    for (const chords::ChordRegistration& chord : list) {
        if (isChord(chord) && chord.hand == hand)
            all.append({ quint8(chord.firstKey), quint8(chord.secondKey) });
    }
    return all;
}

QList<chords::KeyList> twoHandStrokes(
    std::span<const chords::ChordRegistration> list, const chords::HandMap& handMap)
{
    const StrokeParts hands(list, handMap);
    return keysOf(coverStrokes(hands.left, hands.right), hands.left, hands.right);
}

QList<chords::KeyList> practiceStrokes(
    std::span<const chords::ChordRegistration> list, const chords::HandMap& handMap)
{
    const StrokeParts hands(list, handMap);
    return keysOf(
        everyPractisedStroke(list, handMap, hands.left, hands.right), hands.left, hands.right);
}

QList<chords::KeyList> fullStrokes(
    std::span<const chords::ChordRegistration> list, const chords::HandMap& handMap)
{
    const StrokeParts hands(list, handMap);
    QList<Stroke> strokes = coverStrokes(hands.left, hands.right)
        + everyPractisedStroke(list, handMap, hands.left, hands.right);
    std::sort(strokes.begin(), strokes.end());
    strokes.erase(std::unique(strokes.begin(), strokes.end()), strokes.end());
    return keysOf(strokes, hands.left, hands.right);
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
    const std::span<const chords::ChordRegistration> list = chords::chordList();
    const chords::HandMap handMap = chords::buildHandMap();
    const QList<chords::KeyList> twoKey
        = handChords(list, chords::Hand::Left) + handChords(list, chords::Hand::Right);
    return { twoKey + twoHandStrokes(list, handMap), twoKey + fullStrokes(list, handMap) };
}

} // namespace keycheck
