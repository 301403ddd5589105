// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/window/progresspage.h"

#include "stats/logic/statsmodel.h"
#include "stats/window/choicerow.h"
#include "stats/window/daychart.h"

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

ProgressPage::ProgressPage(StatsModel& model, QWidget* parent)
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
    // On a narrow window (a small screen, a large scale) the line wraps rather than being cut.
    m_totals->setWordWrap(true);
    m_totals->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(m_totals, 1);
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

    connect(m_spans, &ChoiceRow::chosenChanged, this,
        [&model](int index) { model.chooseSpan(Spans[index]); });
}

void ProgressPage::showProgress(const ProgressDisplay& shown)
{
    m_spans->choose(int(std::find(std::begin(Spans), std::end(Spans), shown.span) - Spans));
    m_totals->setText(shown.totals);
    m_speed->setAxes(shown.dates, shown.days, shown.speed);
    m_speed->showLines(shown.speed.lines, shown.speed.runs, shown.span);
    m_accuracy->setAxes(shown.dates, shown.days, shown.accuracy);
    m_accuracy->showLines(shown.accuracy.lines, shown.accuracy.runs, shown.span);
    m_minutes->setAxes(shown.dates, shown.days, shown.minutes);
    m_minutes->showBars(shown.minutes.bars);
}

} // namespace stats
