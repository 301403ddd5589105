// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>
#include <QString>

// What a progress chart draws, in plain values: the chart module (stats/charts/) is given these
// and needs no code of the program.
namespace stats {

// The spans the progress charts show: the last 7, 30 or 365 days, today included.
enum class Span { Week, Month, Year };

// A label of the date axis, at a day's point (dayAxisLabels).
struct AxisLabel {
    double position = 0;
    QString text;
    friend bool operator==(const AxisLabel&, const AxisLabel&) = default;
};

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

} // namespace stats
