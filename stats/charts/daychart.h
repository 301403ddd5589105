// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stats/window/daychartview.h"

#include <QChartView>

class QCategoryAxis;
class QValueAxis;

namespace stats {

// A progress chart drawn with Qt Charts, as vectors, crisp at any scale.
class DayChart final : public QChartView, public DayChartView {
public:
    DayChart(const QString& objectName, const QString& title, const QColor& colour,
        QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    void setAxes(const QList<AxisLabel>& dates, int days, const ChartDisplay& values) override;
    void showLines(
        const QList<QList<QPointF>>& lines, const QList<QPointF>& runs, Span span) override;
    void showBars(const QList<double>& values) override;

private:
    QColor m_colour;
    QCategoryAxis* m_dates = nullptr;
    QValueAxis* m_values = nullptr;
};

} // namespace stats
