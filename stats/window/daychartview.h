// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stats/logic/chartdisplay.h"

#include <QColor>

class QWidget;

namespace stats {

// One progress chart: days along the bottom (day i from i to i + 1, see dayAxisLabels), a value
// axis with its name and unit at the left, and the values as lines or as bars; a line chart also
// shows each run as a lighter dot at its time of day. Drawn by the chart module (stats/charts/),
// which the statistics window loads when it first shows a chart: its chart library is loaded with
// it, not at every start of the program. Everything here is inline, so that the module needs no
// code of the program.
class DayChartView {
public:
    virtual ~DayChartView() = default;

    // The chart's widget, owned by the parent it was made with.
    virtual QWidget* widget() = 0;
    // The date axis from 0 to `days` with its labels, and the value axis of `values`.
    virtual void setAxes(const QList<AxisLabel>& dates, int days, const ChartDisplay& values) = 0;
    // Lines with a point on each day, marked as fits the span, over a dot for each run (a series
    // named "runs" when there are any).
    virtual void showLines(
        const QList<QList<QPointF>>& lines, const QList<QPointF>& runs, Span span)
        = 0;
    // A bar on each day, of zero height on a day without practice.
    virtual void showBars(const QList<double>& values) = 0;
};

// The chart module's one entry, by this name: a new chart in `parent`, with its object name, its
// title and its colour.
using MakeDayChart = DayChartView* (*)(const QString& objectName, const QString& title,
    const QColor& colour, QWidget* parent);
inline constexpr char MakeDayChartName[] = "chordlet_make_day_chart";

} // namespace stats
