// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/practiseditems.h"
#include "record/runreport.h"

#include <QList>
#include <QString>

namespace report {

// A figure of a run beside the mean of the recent runs: its name, this run's and theirs.
struct ReportRow {
    QString name;
    QString thisRun;
    QString recent;
    friend bool operator==(const ReportRow&, const ReportRow&) = default;
};

// What the report window shows after a run, in the learner's words: how the run ended, its speed
// and accuracy beside the recent mean, the letters it was least sure of and the letters struck in
// place of others; and the letters to practise, per hand.
struct ReportDisplay {
    QString title;
    QList<ReportRow> figures;
    QString recentNote;
    QString weakest;
    QString confusions;
    QString practiseLeft;
    QString practiseRight;
    // The items practised, each mistake in place, and the line above them; none for an article.
    QString itemsHeading;
    QList<record::PractisedItem> items;
};

[[nodiscard]] ReportDisplay reportDisplay(const record::RunReport& report);
// The line above a run's items: how many there were and how many had a mistake.
[[nodiscard]] QString practisedItemsHeading(const QList<record::PractisedItem>& items);

} // namespace report
