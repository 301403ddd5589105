// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/coaching.h"

#include <algorithm>

namespace keypractice {

void Coaching::setTogetherMs(int milliseconds) { m_togetherMs = std::max(0, milliseconds); }

void Coaching::judge(const chords::ChordKeys& chord, const chords::KeyList& intended, bool right,
    const chords::ChordKeyboard& keyboard, bool recording)
{
    // Skipped when neither the verdict line nor the record will read it, so m_quality then still
    // holds the figures of the stroke judged before.
    if (!m_verdictShown && !recording)
        return;
    chords::judgeKeys(chord.struckKeys(), intended, right, keyboard, m_quality);
    m_quality.spreadMs = chord.spreadMs();
    m_quality.overlap = chord.overlapped();
}

VerdictLine Coaching::verdictLine(const chords::KeyList& struck, bool right) const
{
    // The line is always marked as shown and carries the quality last judged, even when judge()
    // has skipped strokes since then.
    return { true, m_quality, struck, right, m_togetherMs };
}

} // namespace keypractice
