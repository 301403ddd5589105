// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/logic/progressdisplay.h"

#include <algorithm>

namespace stats {

namespace {

    // The least top of the speed and time axes, so that a first slow day does not fill them.
    constexpr double LeastSpeedTop = 10;
    constexpr double LeastMinutesTop = 10;

    double highest(const QList<QList<DayPoint>>& lines)
    {
        double top = 0;
        for (const QList<DayPoint>& line : lines) {
            for (const DayPoint& point : line)
                top = std::max(top, point.value);
        }
        return top;
    }

    QList<QList<QPointF>> placed(const QList<QList<DayPoint>>& lines, QDate first)
    {
        QList<QList<QPointF>> placedLines;
        for (const QList<DayPoint>& line : lines) {
            QList<QPointF> points;
            for (const DayPoint& point : line)
                points.append({ first.daysTo(point.day) + 0.5, point.value });
            placedLines.append(points);
        }
        return placedLines;
    }

} // namespace

ProgressDisplay progressDisplay(
    const QList<record::DaySummary>& summaries, QDate today, Span span, record::Window window)
{
    ProgressDisplay shown;
    shown.span = span;
    shown.days = spanDays(span);
    shown.dates = dayAxisLabels(today, span);
    shown.totals = totalsText(spanTotals(summaries), span, window);
    const QList<DayValues> days = dayValues(summaries, today, span);
    const QDate first = firstDay(today, span);

    const QList<QList<DayPoint>> speeds = lineStretches(days, DayMetric::Speed);
    shown.speed.valueTitle = QStringLiteral("速度 (%1)").arg(speedUnit(window));
    shown.speed.top = axisTop(highest(speeds), LeastSpeedTop);
    shown.speed.lines = placed(speeds, first);

    const QList<QList<DayPoint>> accuracies = lineStretches(days, DayMetric::Accuracy);
    shown.accuracy.valueTitle = QStringLiteral("正确率 (%)");
    shown.accuracy.bottom = accuracyAxisBottom(accuracies);
    shown.accuracy.top = 100;
    shown.accuracy.lines = placed(accuracies, first);

    double minutes = 0;
    for (const DayValues& day : days) {
        shown.minutes.bars.append(day.minutes);
        minutes = std::max(minutes, day.minutes);
    }
    shown.minutes.valueTitle = QStringLiteral("练习时间 (分钟)");
    shown.minutes.top = axisTop(minutes, LeastMinutesTop);
    return shown;
}

} // namespace stats
