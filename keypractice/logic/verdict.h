// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/chordkeyboard.h"
#include "chords/keylist.h"
#include "chords/strokequality.h"

#include <QString>

namespace keypractice {

// The one-line verdict on a stroke shown under the caption: what went wrong with the chord, per
// hand (chords::appendChordFaults: "上一击未松开", "右手少按 K", "左手少按 V、多按 Z",
// "应按 W+E+J+K"), then the keys struck with their spread ("实按 J+K 相隔 85 ms", marked when
// wider than `togetherMs`; a single key's name alone). `keyboard` says which hand each key is of.
struct Verdict {
    QString text;
    bool good = false; // right, and struck together
};
[[nodiscard]] Verdict strokeVerdict(const chords::StrokeQuality& quality,
    const chords::KeyList& struck, bool right, int togetherMs,
    const chords::ChordKeyboard& keyboard);

// The stroke the verdict line speaks of, as it was judged. The line's words are made from it
// only when the line is drawn: the key path judges the stroke, the painting writes about it.
struct VerdictLine {
    bool judged = false; // false: the line is empty
    chords::StrokeQuality quality;
    chords::KeyList struck; // in the order struck
    bool right = false;
    int togetherMs = 0;

    [[nodiscard]] QString text() const;
    friend bool operator==(const VerdictLine&, const VerdictLine&) = default;
};

} // namespace keypractice
