// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include <functional>

namespace stats {

// Rows of texts under a row of column names, read-only. A row can be marked as dimmed (a letter
// struck too seldom to judge): DimmedRole says so, and the view greys it. Columns of numbers are
// aligned right. A list read a page at a time has more rows than it holds: when the view scrolls
// down to its end, the model asks for them, and they come through appendRows.
class TextTableModel final : public QAbstractTableModel {
public:
    static constexpr int DimmedRole = Qt::UserRole + 1;

    explicit TextTableModel(
        QStringList columns, QList<int> numberColumns = {}, QObject* parent = nullptr);

    // Replaces every row; `dimmed` is empty or has a flag for each row.
    void setRows(QList<QStringList> rows, QList<bool> dimmed = {});
    // Rows after the last.
    void appendRows(const QList<QStringList>& rows);
    // Whether there are rows beyond those held, and what asks for them.
    void setMoreRows(bool more) { m_more = more; }
    void setReadMore(std::function<void()> readMore) { m_readMore = std::move(readMore); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(
        int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    QStringList m_columns;
    QList<int> m_numberColumns;
    QList<QStringList> m_rows;
    QList<bool> m_dimmed;
    bool m_more = false;
    std::function<void()> m_readMore;
};

} // namespace stats
