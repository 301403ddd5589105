// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/chordkeyboard.h"
#include "chords/chordkeys.h"
#include "chords/strokequality.h"
#include "keypractice/logic/verdict.h"

namespace keypractice {

// Coaching of the chord itself: how each stroke went as a chord (its spread, whether it began
// over the stroke before, the keys left out or struck too many), the verdict line that says so
// under the caption ("和击提示"), and whether an item's keys are shown after a wrong stroke on it
// ("错后提示"). The practice run tells it each judged stroke.
class Coaching {
public:
    void setVerdictShown(bool shown) { m_verdictShown = shown; }
    void setHintAfterMistake(bool on) { m_hintAfterMistake = on; }
    // The widest spread of keys struck together; never below 0.
    void setTogetherMs(int milliseconds);

    [[nodiscard]] bool verdictShown() const { return m_verdictShown; }
    [[nodiscard]] bool hintAfterMistake() const { return m_hintAfterMistake; }
    [[nodiscard]] int togetherMs() const { return m_togetherMs; }

    // Measures how the stroke of `chord` went against the stroke `intended`, when someone reads
    // it: the verdict line, or the record (`recording`). In place: nothing is built on the key
    // path that the judgement can do without.
    void judge(const chords::ChordKeys& chord, const chords::KeyList& intended, bool right,
        const chords::ChordKeyboard& keyboard, bool recording);
    // The quality of the stroke last judged.
    [[nodiscard]] const chords::StrokeQuality& quality() const { return m_quality; }

    // The verdict line on the stroke last judged, and whether it was right, struck together and
    // clean (the line's good colour).
    [[nodiscard]] VerdictLine verdictLine(const chords::KeyList& struck, bool right) const;
    [[nodiscard]] bool isGood(bool right) const
    {
        return chords::isGoodStroke(m_quality, right, m_togetherMs);
    }

private:
    bool m_verdictShown = false;
    bool m_hintAfterMistake = false;
    int m_togetherMs = chords::DefaultTogetherMs;
    chords::StrokeQuality m_quality;
};

} // namespace keypractice
