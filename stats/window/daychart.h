#pragma once

#include "stats/logic/dayseries.h"

#include <QChartView>
#include <QColor>

class QCategoryAxis;
class QValueAxis;

namespace stats {

// One progress chart: days along the bottom (day i from i to i + 1, see dayAxisLabels), a value
// axis with its name and unit at the left, and the values as lines or as bars. Drawn as vectors,
// crisp at any scale.
class DayChart final : public QChartView {
public:
    DayChart(const QString& objectName, const QString& title, const QColor& colour,
        QWidget* parent = nullptr);

    // The date axis of a span ending today, and the value axis from `bottom` to `top`.
    void setAxes(QDate today, Span span, const QString& valueTitle, double bottom, double top);
    // One line for each stretch of days with a value, a point on each day.
    void showLines(const QList<QList<DayPoint>>& lines, QDate firstDay, Span span);
    // A bar on each day, of zero height on a day without practice.
    void showBars(const QList<DayValues>& days);

private:
    QColor m_colour;
    QCategoryAxis* m_dates = nullptr;
    QValueAxis* m_values = nullptr;
};

} // namespace stats
