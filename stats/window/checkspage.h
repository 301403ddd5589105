#pragma once

#include "record/keyboardchecks.h"

#include <QWidget>

#include <functional>

class QLabel;
class QModelIndex;
class QSplitter;

namespace stats {

class TextTable;
class TextTableModel;

// The keyboard checks of the profile, the latest first, above the combinations of the check
// selected in it whose keys never all arrived; a line in their place when there is no check.
class ChecksPage final : public QWidget {
public:
    using Results = std::function<QList<record::CheckResultRow>(qint64 checkId)>;

    explicit ChecksPage(QWidget* parent = nullptr);

    // A new list; `results` reads a check's combinations.
    void showChecks(QList<record::KeyboardCheckRow> checks, Results results);

private:
    void showFailed(const QModelIndex& current);

    QLabel* m_count = nullptr;
    QSplitter* m_tables = nullptr;
    TextTableModel* m_checks = nullptr;
    TextTable* m_checkTable = nullptr;
    QLabel* m_failedTitle = nullptr;
    TextTableModel* m_failed = nullptr;
    TextTable* m_failedTable = nullptr;
    QList<record::KeyboardCheckRow> m_rows;
    Results m_results;
};

} // namespace stats
