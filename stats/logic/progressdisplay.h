// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/reader.h"
#include "stats/logic/chartdisplay.h"
#include "stats/logic/dayseries.h"

#include <QList>
#include <QString>

namespace stats {

// The progress tab: the span, a line that sums it up, and the charts of speed, accuracy and
// practice time a day; speed and accuracy also run by run.
struct ProgressDisplay {
    Span span = Span::Month;
    int days = 0; // the date axis runs from 0 to this
    QList<AxisLabel> dates;
    QString totals;
    ChartDisplay speed;
    ChartDisplay accuracy;
    ChartDisplay minutes;
};

// The tab for the summaries of a window's days in the span that ends today, and its runs there.
[[nodiscard]] ProgressDisplay progressDisplay(const QList<record::DaySummary>& summaries,
    const QList<record::RunPoint>& runs, QDate today, Span span, record::Window window);

} // namespace stats
