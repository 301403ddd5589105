#pragma once

#include "record/reader.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include <functional>

namespace stats {

// Rows of texts under a row of column names, read-only. A row can be marked as dimmed (a letter
// struck too seldom to judge): DimmedRole says so, and the view greys it. Columns of numbers are
// aligned right.
class TextTableModel final : public QAbstractTableModel {
public:
    static constexpr int DimmedRole = Qt::UserRole + 1;

    explicit TextTableModel(
        QStringList columns, QList<int> numberColumns = {}, QObject* parent = nullptr);

    // Replaces every row; `dimmed` is empty or has a flag for each row.
    void setRows(QList<QStringList> rows, QList<bool> dimmed = {});

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(
        int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList m_columns;
    QList<int> m_numberColumns;
    QList<QStringList> m_rows;
    QList<bool> m_dimmed;
};

// The list of runs, read a page at a time as the view scrolls down to its end, so that a year of
// practice (some 11,000 runs) opens as fast as a week.
class RunsModel final : public QAbstractTableModel {
public:
    static constexpr int PageSize = 200;
    // The runs after the first `offset`, at most `limit`, the latest first.
    using Pages = std::function<QList<record::RunRow>(int limit, int offset)>;

    // `total` is how many runs there are; -1 when unknown, and then pages are read until a short
    // one comes. The first page is read at once.
    RunsModel(Pages pages, qint64 total, QObject* parent = nullptr);

    [[nodiscard]] const record::RunRow& run(int row) const { return m_runs[row]; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(
        int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    Pages m_pages;
    qint64 m_total;
    bool m_atEnd = false;
    QList<record::RunRow> m_runs;
    QList<QStringList> m_cells;
};

} // namespace stats
