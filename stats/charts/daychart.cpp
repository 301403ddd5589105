// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/charts/daychart.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <type_traits>

namespace stats {

namespace {

    // The part of its day that a bar leaves empty on each side.
    constexpr qreal BarInset = 0.12;

    qreal markerSize(Span span)
    {
        switch (span) {
        case Span::Week: return 5;
        case Span::Month: return 4;
        case Span::Year: return 2.5;
        }
        return 4;
    }

    void removeCategories(QCategoryAxis* axis)
    {
        for (const QString& label : axis->categoriesLabels())
            axis->remove(label);
    }

} // namespace

DayChart::DayChart(
    const QString& objectName, const QString& title, const QColor& colour, QWidget* parent)
    : QChartView(parent)
    , m_colour(colour)
{
    setObjectName(objectName);
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(180);
    auto* chart = new QChart;
    chart->setTitle(title);
    QFont titleFont = font();
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(6);

    m_dates = new QCategoryAxis;
    m_dates->setTitleText(QStringLiteral("日期"));
    m_dates->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_dates->setGridLineVisible(false);
    m_values = new QValueAxis;
    m_values->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(m_dates, Qt::AlignBottom);
    chart->addAxis(m_values, Qt::AlignLeft);
    // The view made a chart of its own, which it lets go of unfreed when given this one.
    QChart* made = this->chart();
    setChart(chart);
    delete made;
}

void DayChart::setAxes(const QList<AxisLabel>& dates, int days, const ChartDisplay& values)
{
    removeCategories(m_dates);
    m_dates->setStartValue(0);
    for (const AxisLabel& label : dates)
        m_dates->append(label.text, label.position);
    m_dates->setRange(0, days);
    m_values->setTitleText(values.valueTitle);
    m_values->setRange(values.bottom, values.top);
    m_values->applyNiceNumbers();
}

void DayChart::showLines(const QList<QList<QPointF>>& lines, const QList<QPointF>& runs, Span span)
{
    chart()->removeAllSeries();
    // Under the days' lines, lighter: the day's mean stands out among its runs.
    if (!runs.isEmpty()) {
        auto* dots = new QScatterSeries;
        dots->setName(QStringLiteral("runs"));
        QColor light = m_colour;
        light.setAlpha(110);
        dots->setColor(light);
        dots->setBorderColor(light);
        dots->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        dots->setMarkerSize(markerSize(span) + 2);
        dots->append(runs);
        chart()->addSeries(dots);
        dots->attachAxis(m_dates);
        dots->attachAxis(m_values);
    }
    for (const QList<QPointF>& line : lines) {
        auto* series = new QLineSeries;
        QPen pen(m_colour, 2);
        series->setPen(pen);
        series->setColor(m_colour);
        series->setPointsVisible(true);
        series->setMarkerSize(markerSize(span));
        series->append(line);
        chart()->addSeries(series);
        series->attachAxis(m_dates);
        series->attachAxis(m_values);
    }
}

void DayChart::showBars(const QList<double>& values)
{
    chart()->removeAllSeries();
    auto* outline = new QLineSeries;
    QList<QPointF> points;
    points.reserve(values.size() * 4);
    for (int i = 0; i < values.size(); ++i) {
        const qreal left = i + BarInset, right = i + 1 - BarInset;
        points << QPointF(left, 0) << QPointF(left, values[i]) << QPointF(right, values[i])
               << QPointF(right, 0);
    }
    outline->replace(points);
    auto* bars = new QAreaSeries(outline);
    // An area series does not own the line that bounds it.
    outline->setParent(bars);
    bars->setPen(Qt::NoPen);
    bars->setBrush(m_colour);
    chart()->addSeries(bars);
    bars->attachAxis(m_dates);
    bars->attachAxis(m_values);
}

} // namespace stats

// The module's entry, found by its name (MakeDayChartName) when the module is loaded.
extern "C" Q_DECL_EXPORT stats::DayChartView* chordlet_make_day_chart(
    const QString& objectName, const QString& title, const QColor& colour, QWidget* parent)
{
    return new stats::DayChart(objectName, title, colour, parent);
}

// The entry has the type that the program calls it by.
static_assert(std::is_same_v<decltype(&chordlet_make_day_chart), stats::MakeDayChart>);
