#include "stats/logic/tablemodels.h"

#include "stats/logic/runtexts.h"

namespace stats {

namespace {

    const QList<int> RunNumberColumns { 4, 5, 6, 7, 8 };

    QVariant alignment(bool number)
    {
        return QVariant::fromValue(
            Qt::Alignment(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft)));
    }

    QVariant header(const QStringList& columns, int section, Qt::Orientation orientation, int role)
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
            || section >= columns.size())
            return {};
        return columns[section];
    }

} // namespace

TextTableModel::TextTableModel(QStringList columns, QList<int> numberColumns, QObject* parent)
    : QAbstractTableModel(parent)
    , m_columns(std::move(columns))
    , m_numberColumns(std::move(numberColumns))
{
}

void TextTableModel::setRows(QList<QStringList> rows, QList<bool> dimmed)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_dimmed = std::move(dimmed);
    m_dimmed.resize(m_rows.size());
    endResetModel();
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
    case Qt::DisplayRole: return m_rows[index.row()].value(index.column());
    case Qt::TextAlignmentRole: return alignment(m_numberColumns.contains(index.column()));
    case DimmedRole: return m_dimmed[index.row()];
    default: return {};
    }
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return header(m_columns, section, orientation, role);
}

RunsModel::RunsModel(Pages pages, qint64 total, QObject* parent)
    : QAbstractTableModel(parent)
    , m_pages(std::move(pages))
    , m_total(total)
{
    fetchMore({});
}

int RunsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_runs.size());
}

int RunsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(runColumns().size());
}

QVariant RunsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_cells.size())
        return {};
    switch (role) {
    case Qt::DisplayRole: return m_cells[index.row()].value(index.column());
    case Qt::TextAlignmentRole: return alignment(RunNumberColumns.contains(index.column()));
    default: return {};
    }
}

QVariant RunsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return header(runColumns(), section, orientation, role);
}

bool RunsModel::canFetchMore(const QModelIndex& parent) const
{
    if (parent.isValid() || m_atEnd)
        return false;
    return m_total < 0 || m_runs.size() < m_total;
}

void RunsModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    const QList<record::RunRow> page = m_pages(PageSize, int(m_runs.size()));
    if (page.size() < PageSize)
        m_atEnd = true;
    if (page.isEmpty())
        return;
    beginInsertRows({}, int(m_runs.size()), int(m_runs.size() + page.size() - 1));
    for (const record::RunRow& run : page) {
        m_runs.append(run);
        m_cells.append(runCells(run));
    }
    endInsertRows();
}

} // namespace stats
