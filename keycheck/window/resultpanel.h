// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/keyboardchecks.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace keycheck {

// The end of a check: a one-line summary, and a table of the combinations whose keys never all
// arrived with the keys that did, those the keyboard lost first, then those skipped;
// "重新检测" and "关闭" below.
class ResultPanel final : public QWidget {
public:
    explicit ResultPanel(QWidget* parent = nullptr);

    void showResults(int combinations, const QList<record::CheckedCombination>& failures,
        const QList<record::CheckedCombination>& skipped);

    [[nodiscard]] QPushButton* againButton() const { return m_again; }
    [[nodiscard]] QPushButton* closeButton() const { return m_close; }

private:
    QLabel* m_summary = nullptr;
    QLabel* m_tableTitle = nullptr;
    QTableWidget* m_failed = nullptr;
    QPushButton* m_again = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace keycheck
