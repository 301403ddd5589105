// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/logic/progressdisplay.h"

#include <algorithm>
#include <optional>

namespace stats {

namespace {

    // The least top of the speed and time axes, so that a first slow day does not fill them.
    constexpr double LeastSpeedTop = 10;
    constexpr double LeastMinutesTop = 10;

    // The largest value among all points, never below 0: empty lines give 0, and axisTop then
    // falls back to its least.
    double highest(const QList<QList<DayPoint>>& lines)
    {
        double top = 0;
        for (const QList<DayPoint>& line : lines) {
            for (const DayPoint& point : line)
                top = std::max(top, point.value);
        }
        return top;
    }

    // Puts each day's point in the middle of its slot on the date axis: a day three after `first`
    // lies at 3.5.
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

    // Milliseconds in a day, to turn a time of day into a fraction of that day's slot.
    constexpr double MsADay = 24 * 60 * 60 * 1000.0;

    // The runs that have a value, each at its day and the time of day it began, local time.
    QList<QPointF> runPlaces(const QList<record::RunPoint>& runs, QDate first, int days,
        std::optional<double> record::RunPoint::*value)
    {
        QList<QPointF> places;
        for (const record::RunPoint& run : runs) {
            const QDateTime local = run.startedAt.toLocalTime();
            const qint64 day = first.daysTo(local.date());
            // Runs without the value are left out, as are those whose local day falls before the
            // span or at `days` or later.
            if (!(run.*value) || day < 0 || day >= days)
                continue;
            // A run begun at 18:00 on the span's third day (index 2) lies at 2 + 0.75 = 2.75,
            // inside that day's slot.
            places.append({ day + local.time().msecsSinceStartOfDay() / MsADay, *(run.*value) });
        }
        return places;
    }

    // The runs' values as one more line, for the axes that must show them too.
    QList<DayPoint> asLine(const QList<QPointF>& places)
    {
        // The dates stay empty: only the values are read, by highest and accuracyAxisBottom.
        QList<DayPoint> line;
        for (const QPointF& place : places)
            line.append({ {}, place.y() });
        return line;
    }

    QList<QList<DayPoint>> withRuns(QList<QList<DayPoint>> lines, const QList<QPointF>& runs)
    {
        // The lines come by value, so the caller's stretches are not changed; no runs adds no
        // line.
        if (!runs.isEmpty())
            lines.append(asLine(runs));
        return lines;
    }

} // namespace

ProgressDisplay progressDisplay(const QList<record::DaySummary>& summaries,
    const QList<record::RunPoint>& runs, QDate today, Span span, record::Window window)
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
    shown.speed.lines = placed(speeds, first);
    shown.speed.runs = runPlaces(runs, first, shown.days, &record::RunPoint::perMinute);
    // The top must fit the single runs as well as the daily lines, since a run's value can lie
    // above its day's.
    shown.speed.top = axisTop(highest(withRuns(speeds, shown.speed.runs)), LeastSpeedTop);

    const QList<QList<DayPoint>> accuracies = lineStretches(days, DayMetric::Accuracy);
    shown.accuracy.valueTitle = QStringLiteral("正确率 (%)");
    shown.accuracy.lines = placed(accuracies, first);
    shown.accuracy.runs = runPlaces(runs, first, shown.days, &record::RunPoint::accuracy);
    // The bottom follows the lowest run as well, so no run point falls below the axis; the top
    // stays at 100, the most an accuracy can be.
    shown.accuracy.bottom = accuracyAxisBottom(withRuns(accuracies, shown.accuracy.runs));
    shown.accuracy.top = 100;

    // Every day of the span gives a bar, zero for a day without practice, so the bars line up with
    // the date axis; the tallest sets the top, at least 10 minutes.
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
