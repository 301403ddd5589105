// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/reader.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace stats {

// A letter as one hand types it needs this many strokes before its figures say anything.
inline constexpr qint64 MinimumStrokes = 3;

struct RankedLetter {
    record::LetterSummary letter;
    bool judged = false; // struck at least MinimumStrokes times
};

// The letters from the weakest: first those with enough strokes to judge, by accuracy from the
// lowest, at equal accuracy by mean reaction time from the slowest (one never measured after one
// measured), then by hand (left first) and letter; after them the letters struck too seldom, in
// the same order.
[[nodiscard]] QList<RankedLetter> weakestLetters(const QList<record::LetterSummary>& letters);

[[nodiscard]] QString handText(chords::Hand hand);

// The columns of the weakest-letters table and a row's texts: letter, hand, keys, strokes,
// accuracy, mean reaction time and mean press spread in milliseconds ("—" where never measured).
[[nodiscard]] QStringList letterColumns();
[[nodiscard]] QStringList letterCells(const RankedLetter& ranked);

// A confusion as the learner reads it: "把 w 打成 q" (w was to be typed, q was).
[[nodiscard]] QString confusionText(const record::Confusion& confusion);
[[nodiscard]] QStringList confusionColumns();
[[nodiscard]] QStringList confusionCells(const record::Confusion& confusion);

// A percentage with one decimal, and a time in whole milliseconds or "—" for a negative one.
[[nodiscard]] QString percentText(double percent);
[[nodiscard]] QString millisecondsText(double ms);

} // namespace stats
