#pragma once

#include "stats/logic/statsdisplay.h"

#include <QWidget>

class QLabel;

namespace stats {

class StatsModel;
class TextTable;
class TextTableModel;

// The list of runs, the latest first and read a page at a time as it scrolls, above the strokes of
// the run selected in it.
class RunsPage final : public QWidget {
public:
    explicit RunsPage(StatsModel& model, QWidget* parent = nullptr);

    // A new list.
    void showRuns(const RunsDisplay& shown);
    // The rows read after those of the list.
    void showMoreRuns(const RunsDisplay& shown);
    void showStrokes(const RunsDisplay& shown);

private:
    QLabel* m_count = nullptr;
    TextTableModel* m_runs = nullptr;
    TextTable* m_runTable = nullptr;
    QLabel* m_strokesTitle = nullptr;
    TextTableModel* m_strokes = nullptr;
    TextTable* m_strokeTable = nullptr;
};

} // namespace stats
