// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/logic/dayseries.h"

#include <algorithm>
#include <cmath>

namespace stats {

int spanDays(Span span)
{
    switch (span) {
    case Span::Week: return 7;
    case Span::Month: return 30;
    case Span::Year: return 365;
    }
    return 7;
}

// The span ends on today. For example, with a Week span and today the 10th, the first day is 10 +
// 1 − 7 = the 4th.
QDate firstDay(QDate today, Span span) { return today.addDays(1 - spanDays(span)); }

QList<DayValues> dayValues(const QList<record::DaySummary>& summaries, QDate today, Span span)
{
    const QDate first = firstDay(today, span);
    // One entry per day of the span, oldest first, each dated before any summary is applied.
    QList<DayValues> days(spanDays(span));
    for (int i = 0; i < days.size(); ++i)
        days[i].day = first.addDays(i);
    for (const record::DaySummary& summary : summaries) {
        // The summary's day is turned into an index from the first day; summaries outside the span
        // are ignored.
        const qint64 index = first.daysTo(summary.day);
        if (index < 0 || index >= days.size())
            continue;
        DayValues& day = days[index];
        // Speed is set only with practice time, and accuracy only with strokes. A day without them
        // stays empty and breaks its line, while minutes is always written.
        if (summary.practiceMs > 0)
            day.speed = summary.speed();
        if (summary.strokes > 0)
            day.accuracy = summary.accuracy();
        day.minutes = summary.practiceMs / 60000.0;
    }
    return days;
}

// A day without a value closes the current stretch, and the next valued day opens a new one. For
// example, values on days 1, 2 and 4 give [[1, 2], [4]].
QList<QList<DayPoint>> lineStretches(const QList<DayValues>& days, DayMetric metric)
{
    QList<QList<DayPoint>> stretches;
    bool open = false;
    for (const DayValues& day : days) {
        const std::optional<double>& value = metric == DayMetric::Speed ? day.speed : day.accuracy;
        if (!value) {
            open = false;
            continue;
        }
        if (!open)
            stretches.append(QList<DayPoint> {});
        stretches.back().append({ day.day, *value });
        open = true;
    }
    return stretches;
}

QList<AxisLabel> dayAxisLabels(QDate today, Span span)
{
    const QDate first = firstDay(today, span);
    const int days = spanDays(span);
    QList<AxisLabel> labels;
    for (int i = 0; i < days; ++i) {
        const QDate day = first.addDays(i);
        QString text;
        switch (span) {
        case Span::Week: text = day.toString(QStringLiteral("M/d")); break;
        case Span::Month:
            // For a Month span, a label goes on every fifth day counting back from today, so today
            // (i = 29) is always labelled, then i = 24, 19 and so on down to 4.
            if ((days - 1 - i) % 5 == 0)
                text = day.toString(QStringLiteral("M/d"));
            break;
        case Span::Year:
            if (day.day() == 1)
                text = QStringLiteral("%1月").arg(day.month());
            break;
        }
        if (!text.isEmpty())
            labels.append({ i + 0.5, text });
    }
    return labels;
}

double axisTop(double highest, double least)
{
    // Returns the smallest of the listed steps times the target's power of ten that reaches the
    // target. For example, 37 has power 10, 30 is too small, and 40 is chosen. A target of zero or
    // below gives 1.
    const double target = std::max(highest, least);
    if (target <= 0)
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(target)));
    for (const double step : { 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0 }) {
        if (step * power >= target)
            return step * power;
    }
    return 10 * power;
}

double accuracyAxisBottom(const QList<QList<DayPoint>>& lines)
{
    if (lines.isEmpty())
        return 0;
    double lowest = 100;
    for (const QList<DayPoint>& line : lines) {
        for (const DayPoint& point : line)
            lowest = std::min(lowest, point.value);
    }
    // The lowest point less 5, rounded down to a multiple of ten, then kept within 0 to 90. For
    // example, a lowest point of 93.2 gives 88.2, then 80. Starting from 100 means points above
    // 100 never raise the bottom.
    return std::clamp(std::floor((lowest - 5) / 10) * 10, 0.0, 90.0);
}

SpanTotals spanTotals(const QList<record::DaySummary>& summaries)
{
    SpanTotals totals;
    // Raw counts are summed first, so speed and accuracy are weighted by each day's amount instead
    // of being an average of daily figures.
    record::DaySummary sum;
    for (const record::DaySummary& day : summaries) {
        // A day counts as practised if it has either practice time or strokes.
        totals.daysPractised += day.practiceMs > 0 || day.strokes > 0;
        sum.strokes += day.strokes;
        sum.right += day.right;
        sum.items += day.items;
        sum.practiceMs += day.practiceMs;
    }
    totals.practiceMs = sum.practiceMs;
    if (sum.practiceMs > 0)
        totals.speed = sum.speed();
    if (sum.strokes > 0)
        totals.accuracy = sum.accuracy();
    return totals;
}

QString totalsText(const SpanTotals& totals, Span span, record::Window window)
{
    const QString days = QStringLiteral("最近 %1 天").arg(spanDays(span));
    if (totals.daysPractised == 0)
        return days + QStringLiteral("没有练习");
    // Rounded to the nearest minute. Times under 59,500 ms are shown in rounded seconds (59,499 ms
    // gives 59 秒), because from 59,500 ms the minute rounding already gives 1. For example,
    // 3,630,000 ms gives 61 minutes, shown as 1 小时 1 分钟.
    const qint64 minutes = (totals.practiceMs + 30000) / 60000;
    // Under a minute in seconds: "共 0 分钟" would say there was no practice.
    const QString time = totals.practiceMs < 59500
        ? QStringLiteral("%1 秒").arg((totals.practiceMs + 500) / 1000)
        : minutes >= 60 ? QStringLiteral("%1 小时 %2 分钟").arg(minutes / 60).arg(minutes % 60)
                        : QStringLiteral("%1 分钟").arg(minutes);
    QString text
        = QStringLiteral("%1练习了 %2 天, 共 %3").arg(days).arg(totals.daysPractised).arg(time);
    if (totals.speed)
        text += QStringLiteral("; 平均速度 %1 %2")
                    .arg(QString::number(*totals.speed, 'f', 1), speedUnit(window));
    if (totals.accuracy)
        text += QStringLiteral(", 正确率 %1%").arg(QString::number(*totals.accuracy, 'f', 1));
    return text;
}

QString speedUnit(record::Window window)
{
    // The article window counts 字 per minute; every other window counts 个.
    return window == record::Window::Article ? QStringLiteral("字/分") : QStringLiteral("个/分");
}

} // namespace stats
