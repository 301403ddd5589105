// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stats/logic/statsdisplay.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace platform {
class Dialogs;
}

namespace stats {

class StatsModel;
class TextTable;
class TextTableModel;

// The list of runs, the latest first and read a page at a time as it scrolls, above the strokes of
// the run selected in it; "删除这次练习…" deletes the run selected, after a question.
class RunsPage final : public QWidget {
public:
    RunsPage(StatsModel& model, platform::Dialogs& dialogs, QWidget* parent = nullptr);

    // A new list.
    void showRuns(const RunsDisplay& shown);
    // The rows read after those of the list.
    void showMoreRuns(const RunsDisplay& shown);
    void showStrokes(const RunsDisplay& shown);

private:
    QLabel* m_count = nullptr;
    QPushButton* m_delete = nullptr;
    // The list is being shown: its selection is the model's, not the learner's.
    bool m_showing = false;
    TextTableModel* m_runs = nullptr;
    TextTable* m_runTable = nullptr;
    QLabel* m_strokesTitle = nullptr;
    TextTableModel* m_strokes = nullptr;
    TextTable* m_strokeTable = nullptr;
};

} // namespace stats
