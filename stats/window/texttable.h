// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableView>

class QAbstractItemModel;

namespace stats {

// A read-only table of the window: whole rows selected, alternating row colours, no row numbers,
// one column (the last unless told) filling the width; rows that the model marks as dimmed are
// greyed.
class TextTable final : public QTableView {
public:
    TextTable(const QString& objectName, QAbstractItemModel* model, QWidget* parent = nullptr);

    // Widens each column to its header and the rows in view.
    void fitColumns();
    // The column that takes the width left over.
    void stretchColumn(int column);
    // Selects `row` and scrolls to it, as the model chose it again after reading the record anew.
    void showChosen(int row);
};

} // namespace stats
