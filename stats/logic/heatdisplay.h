// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stats/logic/heatmap.h"

#include <QString>

#include <array>

namespace stats {

// A letter's key on the heat map: its colour, the figure on it and its tooltip.
struct HeatKey {
    platform::Rgb colour = HeatNoData;
    QString figure; // empty for none
    QString tip;
};

// The heat map tab: the hand and the metric chosen, the letters' keys and the legend's ends.
struct HeatDisplay {
    chords::Hand hand = chords::Hand::Left;
    HeatMetric metric = HeatMetric::Accuracy;
    std::array<HeatKey, 26> keys; // by letter, a first
    QString goodLabel;
    QString weakLabel;
};

// The tab for a window's letters, as one hand types them, coloured by a metric. A key's figure is
// the letter's accuracy ("92%") or mean time in whole milliseconds; its tooltip names the letter,
// the hand and its keys with the strokes, the accuracy and the mean time.
[[nodiscard]] HeatDisplay heatDisplay(
    const QList<record::LetterSummary>& letters, chords::Hand hand, HeatMetric metric);

} // namespace stats
