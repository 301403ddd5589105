// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stats/logic/progressdisplay.h"

#include <QChartView>
#include <QColor>

class QCategoryAxis;
class QValueAxis;

namespace stats {

// One progress chart: days along the bottom (day i from i to i + 1, see dayAxisLabels), a value
// axis with its name and unit at the left, and the values as lines or as bars; a line chart also
// shows each run as a lighter dot at its time of day. Drawn as vectors, crisp at any scale.
class DayChart final : public QChartView {
public:
    DayChart(const QString& objectName, const QString& title, const QColor& colour,
        QWidget* parent = nullptr);

    // The date axis from 0 to `days` with its labels, and the value axis of `values`.
    void setAxes(const QList<AxisLabel>& dates, int days, const ChartDisplay& values);
    // Lines with a point on each day, marked as fits the span, over a dot for each run (a series
    // named "runs" when there are any).
    void showLines(const QList<QList<QPointF>>& lines, const QList<QPointF>& runs, Span span);
    // A bar on each day, of zero height on a day without practice.
    void showBars(const QList<double>& values);

private:
    QColor m_colour;
    QCategoryAxis* m_dates = nullptr;
    QValueAxis* m_values = nullptr;
};

} // namespace stats
