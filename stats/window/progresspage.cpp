#include "stats/window/progresspage.h"

#include "stats/window/choicerow.h"
#include "stats/window/daychart.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace stats {

namespace {

    // The spans in the order of their options.
    constexpr Span Spans[] = { Span::Week, Span::Month, Span::Year };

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

} // namespace

ProgressPage::ProgressPage(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    auto* top = new QHBoxLayout;
    top->setSpacing(24);
    m_spans = new ChoiceRow(QStringLiteral("范围:"),
        { { QStringLiteral("最近 7 天"), QStringLiteral("optWeek") },
            { QStringLiteral("最近 30 天"), QStringLiteral("optMonth") },
            { QStringLiteral("最近 365 天"), QStringLiteral("optYear") } },
        this);
    top->addWidget(m_spans);
    m_totals = new QLabel(this);
    m_totals->setObjectName(QStringLiteral("totalsLabel"));
    top->addWidget(m_totals, 1, Qt::AlignRight);
    layout->addLayout(top);

    auto* charts = new QGridLayout;
    charts->setSpacing(10);
    m_speed = new DayChart(
        QStringLiteral("chartSpeed"), QStringLiteral("每日速度"), QColor(30, 136, 229), this);
    m_accuracy = new DayChart(
        QStringLiteral("chartAccuracy"), QStringLiteral("每日正确率"), QColor(67, 160, 71), this);
    m_minutes = new DayChart(
        QStringLiteral("chartMinutes"), QStringLiteral("每日练习时间"), QColor(94, 53, 177), this);
    charts->addWidget(m_speed, 0, 0);
    charts->addWidget(m_accuracy, 0, 1);
    charts->addWidget(m_minutes, 1, 0, 1, 2);
    layout->addLayout(charts, 1);

    // The month at the start: enough days to show a trend, few enough to read each.
    m_spans->option(1)->setChecked(true);
    connect(m_spans, &ChoiceRow::chosenChanged, this, &ProgressPage::spanChanged);
}

Span ProgressPage::span() const { return Spans[m_spans->chosen()]; }

void ProgressPage::showDays(
    const QList<record::DaySummary>& summaries, QDate today, record::Window window)
{
    const Span shown = span();
    const QList<DayValues> days = dayValues(summaries, today, shown);
    const QDate first = firstDay(today, shown);
    m_totals->setText(totalsText(spanTotals(summaries), shown, window));

    const QList<QList<DayPoint>> speeds = lineStretches(days, DayMetric::Speed);
    m_speed->setAxes(today, shown, QStringLiteral("速度 (%1)").arg(speedUnit(window)), 0,
        axisTop(highest(speeds), LeastSpeedTop));
    m_speed->showLines(speeds, first, shown);

    const QList<QList<DayPoint>> accuracies = lineStretches(days, DayMetric::Accuracy);
    m_accuracy->setAxes(
        today, shown, QStringLiteral("正确率 (%)"), accuracyAxisBottom(accuracies), 100);
    m_accuracy->showLines(accuracies, first, shown);

    double minutes = 0;
    for (const DayValues& day : days)
        minutes = std::max(minutes, day.minutes);
    m_minutes->setAxes(
        today, shown, QStringLiteral("练习时间 (分钟)"), 0, axisTop(minutes, LeastMinutesTop));
    m_minutes->showBars(days);
}

} // namespace stats
