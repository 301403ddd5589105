// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stats/logic/progressdisplay.h"

#include <QWidget>

class QLabel;

namespace stats {

class ChoiceRow;
class DayChartView;
class StatsModel;

// The progress tab: the span (7, 30 or 365 days), a line that sums it up, and the charts of
// speed, accuracy and practice time a day, speed and accuracy with each run as a dot.
class ProgressPage final : public QWidget {
public:
    explicit ProgressPage(StatsModel& model, QWidget* parent = nullptr);

    void showProgress(const ProgressDisplay& shown);

private:
    ChoiceRow* m_spans = nullptr;
    QLabel* m_totals = nullptr;
    // None when the chart module cannot be loaded: a line in their place says why.
    DayChartView* m_speed = nullptr;
    DayChartView* m_accuracy = nullptr;
    DayChartView* m_minutes = nullptr;
};

} // namespace stats
