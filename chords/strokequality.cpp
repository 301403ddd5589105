// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/strokequality.h"

#include "chords/chordkeys.h"

#include <algorithm>
#include <bitset>

namespace chords {

namespace {

    // Keys as a set of virtual-key codes: stroke and intended stroke are compared on the key
    // path, after every stroke, without building a list for each step of the comparison.
    using KeySet = std::bitset<256>;

    KeySet setOf(const KeyList& keys)
    {
        KeySet set;
        for (const quint8 key : keys)
            set.set(key);
        return set;
    }

    // The keys struck, without the space mark.
    KeySet struckSet(const KeyList& struck)
    {
        KeySet set;
        for (const quint8 key : struck) {
            if (key != ChordKeys::SpaceMark)
                set.set(key);
        }
        return set;
    }

    // Appends the keys of `keys` that are in `chosen`, each once, in their order.
    void appendChosen(KeyList& to, const KeyList& keys, KeySet chosen)
    {
        for (const quint8 key : keys) {
            if (chosen.test(key)) {
                to.append(key);
                chosen.reset(key);
            }
        }
    }

    // The stroke struck the keys of `intended`, each at least once, and no others (the space
    // mark aside): nothing is missing or extra. The usual stroke, told without building sets.
    bool strikesExactly(const KeyList& struck, const KeyList& intended)
    {
        unsigned found = 0; // a bit for each key of `intended` struck
        for (const quint8 key : struck) {
            if (key == ChordKeys::SpaceMark)
                continue;
            qsizetype at = 0;
            while (at < intended.size() && intended[at] != key)
                ++at;
            if (at == intended.size())
                return false;
            found |= 1U << at;
        }
        return found == (1U << intended.size()) - 1;
    }

} // namespace

qsizetype nearestStroke(const KeyList& struck, std::span<const KeyList> candidates)
{
    if (candidates.size() <= 1)
        return candidates.empty() ? -1 : 0;
    const KeySet keys = struckSet(struck);
    qsizetype nearest = -1;
    size_t nearestDistance = 0;
    for (qsizetype i = 0; i < qsizetype(candidates.size()); ++i) {
        const size_t distance = (setOf(candidates[size_t(i)]) ^ keys).count();
        if (nearest < 0 || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

namespace {

    // Each hand on its own: what it left out of its chord, and what it struck beyond it. Kept
    // apart from the usual stroke's path, which needs none of it.
    Q_NEVER_INLINE void compareHands(const KeyList& struck, const KeyList& intended,
        const ChordKeyboard& keyboard, StrokeQuality& quality)
    {
        const KeySet meant = setOf(intended);
        const KeySet done = struckSet(struck);
        const KeySet missing = meant & ~done;
        const KeySet extra = done & ~meant;
        KeySet leftHand;
        auto sortHands = [&keyboard, &leftHand](const KeyList& keys) {
            for (const quint8 key : keys) {
                if (keyboard.handOf(key) == Hand::Left)
                    leftHand.set(key);
            }
        };
        sortHands(intended);
        sortHands(struck);
        for (const KeySet& hand : { leftHand, ~leftHand }) {
            if ((meant & hand).none())
                continue;
            appendChosen(quality.missing, intended, missing & hand);
            appendChosen(quality.extra, struck, extra & hand);
        }
    }

} // namespace

void judgeKeys(const KeyList& struck, const KeyList& intended, bool right,
    const ChordKeyboard& keyboard, StrokeQuality& quality)
{
    quality.missing.clear();
    quality.extra.clear();
    quality.intended = right ? KeyList {} : intended;
    if (!strikesExactly(struck, intended))
        compareHands(struck, intended, keyboard, quality);
}

StrokeQuality judgeStroke(const KeyList& struck, std::span<const KeyList> candidates, bool right,
    const ChordKeyboard& keyboard)
{
    StrokeQuality quality;
    const qsizetype nearest = nearestStroke(struck, candidates);
    if (nearest >= 0)
        judgeKeys(struck, candidates[size_t(nearest)], right, keyboard, quality);
    return quality;
}

} // namespace chords
