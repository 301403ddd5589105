// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/window/progresspage.h"

#include "stats/logic/statsmodel.h"
#include "stats/window/choicerow.h"
#include "stats/window/daychartmodule.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace stats {

namespace {

    // The spans in the order of their options.
    constexpr Span Spans[] = { Span::Week, Span::Month, Span::Year };

} // namespace

// Builds the span options with the totals line beside them, then a grid of charts. Speed and
// accuracy sit side by side, and practice time spans the row below. When the chart maker cannot be
// had, the grid holds a single centred label instead.
ProgressPage::ProgressPage(StatsModel& model, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    auto* top = new QHBoxLayout;
    top->setSpacing(24);
    // The option order must match Spans: option i chooses Spans[i], and showProgress maps back by
    // position in Spans.
    m_spans = new ChoiceRow(QStringLiteral("范围:"),
        { { QStringLiteral("最近 7 天"), QStringLiteral("optWeek") },
            { QStringLiteral("最近 30 天"), QStringLiteral("optMonth") },
            { QStringLiteral("最近 365 天"), QStringLiteral("optYear") } },
        this);
    top->addWidget(m_spans);
    m_totals = new QLabel(this);
    m_totals->setObjectName(QStringLiteral("totalsLabel"));
    // On a narrow window (a small screen, a large scale) the line wraps rather than being cut.
    m_totals->setWordWrap(true);
    m_totals->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A stretch of 1 gives the totals line all the width the options leave over.
    top->addWidget(m_totals, 1);
    layout->addLayout(top);

    auto* charts = new QGridLayout;
    charts->setSpacing(10);
    // The result holds either a chart factory or a message. Each call to the factory makes one
    // chart view, parented to the page.
    const platform::Result<MakeDayChart>& makeChart = dayChartMaker();
    if (makeChart) {
        m_speed = (*makeChart)(
            QStringLiteral("chartSpeed"), QStringLiteral("每日速度"), QColor(30, 136, 229), this);
        m_accuracy = (*makeChart)(QStringLiteral("chartAccuracy"), QStringLiteral("每日正确率"),
            QColor(67, 160, 71), this);
        m_minutes = (*makeChart)(QStringLiteral("chartMinutes"), QStringLiteral("每日练习时间"),
            QColor(94, 53, 177), this);
        charts->addWidget(m_speed->widget(), 0, 0);
        charts->addWidget(m_accuracy->widget(), 0, 1);
        charts->addWidget(m_minutes->widget(), 1, 0, 1, 2);
    } else {
        // The message says why there are no charts. The three chart pointers stay null, and
        // showProgress checks for that.
        auto* noCharts = new QLabel(makeChart.message(), this);
        noCharts->setObjectName(QStringLiteral("noChartsLabel"));
        noCharts->setWordWrap(true);
        noCharts->setAlignment(Qt::AlignCenter);
        charts->addWidget(noCharts, 0, 0);
    }
    layout->addLayout(charts, 1);

    connect(m_spans, &ChoiceRow::chosenChanged, this,
        [&model](int index) { model.chooseSpan(Spans[index]); });
}

void ProgressPage::showProgress(const ProgressDisplay& shown)
{
    // This is the position of shown.span in Spans; for example, Span::Month gives 1, the 30-day
    // option.
    m_spans->choose(int(std::find(std::begin(Spans), std::end(Spans), shown.span) - Spans));
    m_totals->setText(shown.totals);
    // Checking one pointer is enough because the three charts are made together or not at all.
    if (!m_speed)
        return;
    // All three charts share the same dates and days. Speed and accuracy draw lines with each run,
    // and practice time draws bars.
    m_speed->setAxes(shown.dates, shown.days, shown.speed);
    m_speed->showLines(shown.speed.lines, shown.speed.runs, shown.span);
    m_accuracy->setAxes(shown.dates, shown.days, shown.accuracy);
    m_accuracy->showLines(shown.accuracy.lines, shown.accuracy.runs, shown.span);
    m_minutes->setAxes(shown.dates, shown.days, shown.minutes);
    m_minutes->showBars(shown.minutes.bars);
}

} // namespace stats
