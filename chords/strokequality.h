// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/chordkeyboard.h"
#include "chords/keylist.h"

#include <QString>

#include <span>

namespace chords {

// How a stroke went as a chord, beyond right or wrong. Measured against the intended stroke: of
// the strokes that would have been right, the one nearest to the keys struck.
struct StrokeQuality {
    qint64 spreadMs = 0; // from the first key-down to the last, by the events' own times
    bool overlap = false; // begun before every key of the stroke before was up
    KeyList missing; // keys of the intended stroke that a hand left out
    KeyList extra; // keys a hand struck beyond its intended chord
    KeyList intended; // for a wrong stroke, the intended stroke's keys; else empty
    friend bool operator==(const StrokeQuality&, const StrokeQuality&) = default;
};

// The keys with which the hands type `left` and `right` (a null character for a hand with
// nothing to type): left hand first.
[[nodiscard]] inline KeyList strokeKeys(const ChordKeyboard& keyboard, QChar left, QChar right)
{
    KeyList keys;
    auto add = [&keys](ChordKeyboard::HandKeys hand) {
        for (const quint8 key : hand) {
            if (key != 0)
                keys.append(key);
        }
    };
    if (!left.isNull())
        add(keyboard.keysFor(left, Hand::Left));
    if (!right.isNull())
        add(keyboard.keysFor(right, Hand::Right));
    return keys;
}

// The index of the candidate nearest to the keys struck, as judgeStroke measures; -1 for none.
[[nodiscard]] qsizetype nearestStroke(const KeyList& struck, std::span<const KeyList> candidates);

// The quality of a stroke whose keys were `struck` (Space, a mark of its own, is left out of
// the comparison). `candidates` are the strokes that would have been right; the nearest is the
// one with the fewest keys in one of the two and not the other, the first of equals. Each hand
// that was to strike keys is compared on its own: the keys of its chord that it left out are
// missing, the keys it struck beyond them extra (a hand that struck other keys altogether has
// both). A hand with nothing to strike is not compared.
[[nodiscard]] StrokeQuality judgeStroke(const KeyList& struck, std::span<const KeyList> candidates,
    bool right, const ChordKeyboard& keyboard);

// The same comparison against the one stroke `intended`, written into `quality` in place: its
// missing, extra and intended keys. The spread and the overlap come from the chord's timing and
// are the caller's to set. The key practice run judges every stroke this way, on the key path.
void judgeKeys(const KeyList& struck, const KeyList& intended, bool right,
    const ChordKeyboard& keyboard, StrokeQuality& quality);

// The widest spread of keys struck together ("齐按") unless the learner sets another.
inline constexpr int DefaultTogetherMs = 50;

// A stroke that was right, struck together and clean: the verdict line's good colour.
[[nodiscard]] inline bool isGoodStroke(const StrokeQuality& quality, bool right, int togetherMs)
{
    return right && quality.spreadMs <= togetherMs && !quality.overlap && quality.missing.isEmpty()
        && quality.extra.isEmpty();
}

} // namespace chords
