// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/rgb.h"
#include "record/reader.h"

#include <QChar>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace stats {

enum class HeatMetric { Accuracy, MeanTime };

// The colour scale of the heat map: green for a good letter through amber to red for a weak one;
// grey for a letter without enough strokes to judge (fewer than MinimumStrokes, and for mean time
// fewer than MinimumStrokes timed).
inline constexpr platform::Rgb HeatGood { 67, 160, 71 };
inline constexpr platform::Rgb HeatMiddle { 251, 192, 45 };
inline constexpr platform::Rgb HeatWeak { 229, 57, 53 };
inline constexpr platform::Rgb HeatNoData { 205, 208, 211 };

// Accuracy at or below this is as weak as the scale goes; 100% is good.
inline constexpr double AccuracyFloor = 80;

// The colour of a weakness from 0 (good) to 1 (weak), clamped to that range.
[[nodiscard]] platform::Rgb heatColour(double weakness);

struct HeatCell {
    QChar letter;
    qint64 strokes = 0;
    std::optional<double> value; // percent right, or mean reaction time in ms
    platform::Rgb colour = HeatNoData;
};

// The letters a..z of one hand coloured by a metric. Accuracy runs on a fixed scale from 100%
// (good) down to AccuracyFloor (weak); mean time from the hand's fastest judged letter (good) to
// its slowest (weak), so that the scale follows the learner as they get faster.
struct HeatMap {
    std::array<HeatCell, 26> cells; // by letter, a first
    QString goodLabel; // the legend's ends
    QString weakLabel;
};

[[nodiscard]] HeatMap heatMap(
    const QList<record::LetterSummary>& letters, chords::Hand hand, HeatMetric metric);

} // namespace stats
