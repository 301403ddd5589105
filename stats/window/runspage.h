#pragma once

#include "stats/logic/tablemodels.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace stats {

class TextTable;

// The list of runs, the latest first and read a page at a time as it scrolls, above the strokes of
// the run selected in it.
class RunsPage final : public QWidget {
public:
    explicit RunsPage(QWidget* parent = nullptr);

    // A new list: `total` runs, read through `pages`; `strokes` reads a run's strokes.
    void showRuns(RunsModel::Pages pages, qint64 total,
        std::function<QList<record::StrokeRow>(qint64 runId)> strokes);

private:
    void showStrokes(const QModelIndex& current);

    QLabel* m_count = nullptr;
    TextTable* m_runs = nullptr;
    QLabel* m_strokesTitle = nullptr;
    TextTableModel* m_strokes = nullptr;
    TextTable* m_strokeTable = nullptr;
    RunsModel* m_model = nullptr;
    std::function<QList<record::StrokeRow>(qint64)> m_strokesOf;
};

} // namespace stats
