// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ime/logic/strokes.h"

#include <QList>
#include <QtGlobal>

namespace ime::testing {

// One key event at a moment of a learner's typing.
struct TimedKey {
    quint64 atMs = 0;
    int key = 0; // virtual-key code
    bool down = false;
};

// Strokes struck one after another as a fluent learner rolls them: each stroke's keys go down
// PressGapMs apart and are held HoldMs; its first key comes up, and PressGapMs later the next
// stroke's first key goes down while the rest of the stroke's keys are still held, to come up
// `overlapMs` after that. A key that the next stroke strikes again is let go first and struck
// again a human RestrikeMs later. Events in order of time, from 0.
inline constexpr quint64 PressGapMs = 10;
inline constexpr quint64 HoldMs = 60;
inline constexpr quint64 RestrikeMs = 60;
[[nodiscard]] QList<TimedKey> rolledStrokes(
    const QList<chords::KeyList>& strokes, quint64 overlapMs);

} // namespace ime::testing
