#pragma once

#include "keypractice/logic/chordkeyboard.h"
#include "record/records.h"

#include <QString>

#include <span>

namespace keypractice {

// Keys as virtual-key codes, in the order struck or, for an intended stroke, left hand first.
using KeyList = record::StrokeKeys;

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
        add(keyboard.keysFor(left, true));
    if (!right.isNull())
        add(keyboard.keysFor(right, false));
    return keys;
}

// The index of the candidate nearest to the keys struck, as judgeStroke measures; -1 for none.
[[nodiscard]] qsizetype nearestStroke(const KeyList& struck, std::span<const KeyList> candidates);

// The quality of a stroke whose keys were `struck` (Space, a mark of its own, is left out of
// the comparison). `candidates` are the strokes that would have been right; the nearest is the
// one with the fewest keys in one of the two and not the other, the first of equals. Each hand
// is compared on its own: a hand that struck part of its chord misses the rest, a hand that
// struck its whole chord and more struck the rest as extra keys; a hand that struck other keys
// altogether has neither, and only the intended stroke says what it should have struck.
[[nodiscard]] StrokeQuality judgeStroke(const KeyList& struck, std::span<const KeyList> candidates,
    bool right, const ChordKeyboard& keyboard);

// The same comparison against the one stroke `intended`, written into `quality` in place: its
// missing, extra and intended keys. The spread and the overlap come from the chord's timing and
// are the caller's to set. The key practice run judges every stroke this way, on the key path.
void judgeKeys(const KeyList& struck, const KeyList& intended, bool right,
    const ChordKeyboard& keyboard, StrokeQuality& quality);

// Writes the quality into the stroke the record keeps, marking each hand that left out a key
// of its chord or struck one beyond it.
void addQuality(
    record::Stroke& stroke, const StrokeQuality& quality, const ChordKeyboard& keyboard);

// The one-line verdict on a stroke shown under the caption: what went wrong with the chord
// ("上一击未松开", "少按 K", "多按 L", "应按 W+E+J+K"), then the keys struck with their spread
// ("J+K 相隔 85 ms", marked when wider than `togetherMs`; a single key's name alone).
struct Verdict {
    QString text;
    bool good = false; // right, and struck together
};
[[nodiscard]] Verdict strokeVerdict(
    const StrokeQuality& quality, const KeyList& struck, bool right, int togetherMs);

// A stroke that was right, struck together and clean: the verdict line's good colour.
[[nodiscard]] inline bool isGoodStroke(const StrokeQuality& quality, bool right, int togetherMs)
{
    return right && quality.spreadMs <= togetherMs && !quality.overlap && quality.missing.isEmpty()
        && quality.extra.isEmpty();
}

// The stroke the verdict line speaks of, as it was judged. The line's words are made from it
// only when the line is drawn: the key path judges the stroke, the painting writes about it.
struct VerdictLine {
    bool judged = false; // false: the line is empty
    StrokeQuality quality;
    KeyList struck; // in the order struck
    bool right = false;
    int togetherMs = 0;

    [[nodiscard]] QString text() const;
    friend bool operator==(const VerdictLine&, const VerdictLine&) = default;
};

} // namespace keypractice
