// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/reader.h"
#include "stats/logic/chartdisplay.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace stats {

[[nodiscard]] int spanDays(Span span);

// One day of the progress charts. Speed and accuracy are only known on a day with practice (time
// practised, strokes judged): a day without has none, and the chart's line breaks there. Practice
// time is a bar, zero on a day without practice.
struct DayValues {
    QDate day;
    std::optional<double> speed; // items or characters a minute of practice
    std::optional<double> accuracy; // percent of the strokes judged right
    double minutes = 0;
};

// Every day of the span, the oldest first, with the summaries of the days practised.
[[nodiscard]] QList<DayValues> dayValues(
    const QList<record::DaySummary>& summaries, QDate today, Span span);

// The first and the last day of the span that ends today.
[[nodiscard]] QDate firstDay(QDate today, Span span);

// A point of a chart's line.
struct DayPoint {
    QDate day;
    double value = 0;
    friend bool operator==(const DayPoint&, const DayPoint&) = default;
};

enum class DayMetric { Speed, Accuracy };

// The line of a metric as stretches of consecutive days that have a value: one line each, so
// that no line crosses a day without practice.
[[nodiscard]] QList<QList<DayPoint>> lineStretches(const QList<DayValues>& days, DayMetric metric);

// The date axis of the charts counts days from the span's first: day i spans i to i + 1 and its
// point lies at i + 0.5. A label names a day at its point: every day of a week, every fifth day
// of a month (today's among them), the first day of each month of a year ("4月": a year has each
// month's first day at most once).
[[nodiscard]] QList<AxisLabel> dayAxisLabels(QDate today, Span span);

// The top of a value axis that shows `highest`: the next round number (1, 1.5, 2, 2.5, 3, 4, 5, 6
// or 8 times a power of ten) at or above it, and at least `least`.
[[nodiscard]] double axisTop(double highest, double least);

// The bottom of the accuracy axis: as far up as the lowest accuracy shown allows, so that the
// differences between good days can be seen: a multiple of 10 at least 5 below it; 0 when no
// day is shown.
[[nodiscard]] double accuracyAxisBottom(const QList<QList<DayPoint>>& lines);

// The sums of a span's days: how many were practised, for how long, and the speed and accuracy
// over all of them together.
struct SpanTotals {
    int daysPractised = 0;
    qint64 practiceMs = 0;
    std::optional<double> speed;
    std::optional<double> accuracy;
};
[[nodiscard]] SpanTotals spanTotals(const QList<record::DaySummary>& summaries);
// "最近 30 天练习了 12 天, 共 5 小时 20 分钟; 平均速度 45.0 个/分, 正确率 93.2%".
[[nodiscard]] QString totalsText(const SpanTotals& totals, Span span, record::Window window);

// The unit of a window's speed: items a minute in key practice, characters in the article window.
[[nodiscard]] QString speedUnit(record::Window window);

} // namespace stats
