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
    // Each run of the span with a value, as a point at its day and the time of day it began
    // (a run at noon of day i lies at i + 0.5), the earliest first.
    QList<QPointF> runs;
};

// The progress tab: the span, a line that sums it up, and the charts of speed, accuracy and
// practice time a day; speed and accuracy also run by run.
struct ProgressDisplay {
    Span span = Span::Month;
    int days = 0; // the date axis runs from 0 to this
    QList<AxisLabel> dates;
    QString totals;
    ChartDisplay speed;
    ChartDisplay accuracy;
    ChartDisplay minutes;
};

// The tab for the summaries of a window's days in the span that ends today, and its runs there.
[[nodiscard]] ProgressDisplay progressDisplay(const QList<record::DaySummary>& summaries,
    const QList<record::RunPoint>& runs, QDate today, Span span, record::Window window);

} // namespace stats
