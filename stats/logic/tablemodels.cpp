// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/logic/tablemodels.h"

namespace stats {

TextTableModel::TextTableModel(QStringList columns, QList<int> numberColumns, QObject* parent)
    : QAbstractTableModel(parent)
    , m_columns(std::move(columns))
    , m_numberColumns(std::move(numberColumns))
{
}

// Missing dimmed flags are filled with false, for example 5 rows with no flags give 5 plain rows,
// so data() can always index m_dimmed by row.
void TextTableModel::setRows(QList<QStringList> rows, QList<bool> dimmed)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_dimmed = std::move(dimmed);
    m_dimmed.resize(m_rows.size());
    endResetModel();
}

void TextTableModel::appendRows(const QList<QStringList>& rows)
{
    // An empty append returns early, because an insert whose last row comes before its first is
    // invalid.
    if (rows.isEmpty())
        return;
    // For example, 20 rows plus 10 inserts rows 20 to 29.
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows.size() - 1));
    m_rows.append(rows);
    m_dimmed.resize(m_rows.size());
    endInsertRows();
}

int TextTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TextTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    switch (role) {
    // value() gives an empty text for a column past the row's cells.
    case Qt::DisplayRole: return m_rows[index.row()].value(index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignVCenter
            | (m_numberColumns.contains(index.column()) ? Qt::AlignRight : Qt::AlignLeft)));
    case DimmedRole: return m_dimmed[index.row()];
    default: return {};
    }
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= m_columns.size())
        return {};
    return m_columns[section];
}

// More rows are fetched only for the top level, only when there are more rows and something to
// read them.
bool TextTableModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_more && m_readMore;
}

void TextTableModel::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent))
        m_readMore();
}

} // namespace stats
