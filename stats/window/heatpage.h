// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stats/logic/heatdisplay.h"

#include <QWidget>

namespace stats {

class ChoiceRow;
class HeatKeyboard;
class HeatLegend;
class StatsModel;

// The heat map tab: the keyboard with each letter's key coloured by how one hand types the
// letter, with switches for the hand and the metric and the legend.
class HeatPage final : public QWidget {
public:
    explicit HeatPage(StatsModel& model, QWidget* parent = nullptr);

    void showHeat(const HeatDisplay& shown);

private:
    ChoiceRow* m_hands = nullptr;
    ChoiceRow* m_metrics = nullptr;
    HeatKeyboard* m_keyboard = nullptr;
    HeatLegend* m_legend = nullptr;
};

} // namespace stats
