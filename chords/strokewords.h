// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/chordkeyboard.h"
#include "chords/keylist.h"
#include "chords/strokequality.h"

#include <QString>
#include <QStringView>

namespace chords {

// What went wrong with a stroke as a chord, in words a learner reads at a glance: whether it
// began over the stroke before, then for each hand what it left out and what it struck too many,
// the keys under neither hand struck too many, and for a wrong stroke with none of these the
// stroke meant. "上一击未松开", "左手少按 V、多按 Z", "右手少按 N", "多按 Tab", "应按 W+E+J+K".
// The key practice window's verdict line and the statistics window's table of strokes both say
// it so. Each part is appended to `text`, after `separator` where `text` holds something already;
// a stroke that went cleanly adds nothing.
void appendChordFaults(QString& text, const StrokeQuality& quality, const ChordKeyboard& keyboard,
    QStringView separator);

// Keys struck further apart than `togetherMs` were not struck together ("未齐按").
[[nodiscard]] inline bool struckApart(qint64 spreadMs, int togetherMs)
{
    return spreadMs > togetherMs;
}

// The keys struck and how far apart, the end of the key practice window's verdict line: "实按 J+K
// 相隔 85 ms", with " (未齐按)" when they were struck apart; a single key's name alone ("实按 J").
// Nothing for no key; after `separator` where `text` holds something already.
void appendStruckKeys(
    QString& text, const KeyList& struck, qint64 spreadMs, int togetherMs, QStringView separator);

// "未齐按" when the keys were struck apart, as the statistics window's table of strokes says it;
// after `separator` where `text` holds something already.
void appendStruckApart(QString& text, qint64 spreadMs, int togetherMs, QStringView separator);

} // namespace chords
