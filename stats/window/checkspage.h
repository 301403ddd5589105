// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stats/logic/statsdisplay.h"

#include <QWidget>

class QLabel;
class QSplitter;

namespace stats {

class StatsModel;
class TextTable;
class TextTableModel;

// The keyboard checks of the profile, the latest first, above the combinations of the check
// selected in it whose keys never all arrived; a line in their place when there is no check.
class ChecksPage final : public QWidget {
public:
    explicit ChecksPage(StatsModel& model, QWidget* parent = nullptr);

    // A new list.
    void showChecks(const ChecksDisplay& shown);
    void showFailed(const ChecksDisplay& shown);

private:
    QLabel* m_count = nullptr;
    // The list is being shown: its selection is the model's, not the learner's.
    bool m_showing = false;
    QSplitter* m_tables = nullptr;
    TextTableModel* m_checks = nullptr;
    TextTable* m_checkTable = nullptr;
    QLabel* m_failedTitle = nullptr;
    TextTableModel* m_failed = nullptr;
    TextTable* m_failedTable = nullptr;
};

} // namespace stats
