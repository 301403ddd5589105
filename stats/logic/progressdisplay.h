// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/reader.h"
#include "stats/logic/dayseries.h"

#include <QList>
#include <QPointF>
#include <QString>

namespace stats {

// One progress chart as it is drawn: its value axis, and the values on the date axis, where day i
// spans i to i + 1 (dayAxisLabels).
struct ChartDisplay {
    QString valueTitle; // the axis's name and unit
    double bottom = 0;
    double top = 0;
    // A line chart: one line for each stretch of days with a value, a point in the middle of each
    // day.
    QList<QList<QPointF>> lines;
    // A bar chart: the value of every day of the span, the oldest first; zero without practice.
    QList<double> bars;
};

// The progress tab: the span, a line that sums it up, and the charts of speed, accuracy and
// practice time a day.
struct ProgressDisplay {
    Span span = Span::Month;
    int days = 0; // the date axis runs from 0 to this
    QList<AxisLabel> dates;
    QString totals;
    ChartDisplay speed;
    ChartDisplay accuracy;
    ChartDisplay minutes;
};

// The tab for the summaries of a window's days in the span that ends today.
[[nodiscard]] ProgressDisplay progressDisplay(
    const QList<record::DaySummary>& summaries, QDate today, Span span, record::Window window);

} // namespace stats
