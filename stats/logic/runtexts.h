// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/strokequality.h"
#include "record/reader.h"

#include <QString>
#include <QStringList>

namespace stats {

// The columns of the list of runs and a run's texts: its start in local time, the window (with
// the hands or the code kind), the mode (free, or fixed with its speed), the source, the items
// of the run, those done and right, the accuracy and speed ("95%", "42.5"), and how it ended:
// 完成 (to the end), 中途停止 (stopped before), 未完成 (closed with its window or lost).
[[nodiscard]] QStringList runColumns();
[[nodiscard]] QStringList runCells(const record::RunRow& run);

// The columns of a run's strokes and a stroke's texts: its number, its time in the run, what was
// to be typed and what was, right, wrong or missed, the keys struck, the reaction time, the
// press spread in milliseconds and how it went as a chord (chordText).
[[nodiscard]] QStringList strokeColumns();
[[nodiscard]] QStringList strokeCells(
    const record::ReadStroke& stroke, int togetherMs = chords::DefaultTogetherMs);
// How a stroke went as a chord, in the verdict line's words (chords::appendChordFaults), and
// "未齐按" when its keys were further apart than `togetherMs`: "上一击未松开; 右手少按 K",
// "左手少按 W、多按 Q", "应按 W+E+J+K"; "—" when cleanly. A wrong stroke is compared anew with
// the stroke meant, so that runs recorded before each hand was compared whole read the same.
[[nodiscard]] QString chordText(
    const record::ReadStroke& stroke, int togetherMs = chords::DefaultTogetherMs);

// The line above the list of runs: how many there are.
[[nodiscard]] QString runCountText(qint64 runs);
// The line above a run's strokes: what to do before a run is chosen, and then the run's start and
// its strokes.
inline const QString ChooseRunText = QStringLiteral("选择一次练习, 这里显示它的每一击.");
[[nodiscard]] QString strokesTitle(const record::RunRow& run, qsizetype strokes);

// The window's name as the learner knows it.
[[nodiscard]] QString windowText(record::Window window);

} // namespace stats
