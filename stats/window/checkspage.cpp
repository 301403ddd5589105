#include "stats/window/checkspage.h"

#include "stats/logic/checktexts.h"
#include "stats/logic/tablemodels.h"
#include "stats/window/texttable.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace stats {

namespace {

    // The columns that take the width left over: the check's result, the keys that arrived.
    constexpr int ResultColumn = 5;
    constexpr int ReportedColumn = 1;

    const QString ChooseCheck = QStringLiteral("选择一次检测, 这里显示它未能全部送达和跳过的组合.");

} // namespace

ChecksPage::ChecksPage(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("checkCountLabel"));
    m_count->setWordWrap(true);
    layout->addWidget(m_count);

    m_tables = new QSplitter(Qt::Vertical, this);
    m_tables->setChildrenCollapsible(false);
    m_checks = new TextTableModel(checkColumns(), { 2, 3, 4 });
    m_checkTable = new TextTable(QStringLiteral("checksTable"), m_checks, m_tables);
    m_checkTable->stretchColumn(ResultColumn);

    auto* failedPane = new QWidget(m_tables);
    auto* failedLayout = new QVBoxLayout(failedPane);
    failedLayout->setContentsMargins(0, 6, 0, 0);
    failedLayout->setSpacing(6);
    m_failedTitle = new QLabel(ChooseCheck, failedPane);
    m_failedTitle->setObjectName(QStringLiteral("failedTitleLabel"));
    failedLayout->addWidget(m_failedTitle);
    m_failed = new TextTableModel(failedColumns());
    m_failedTable = new TextTable(QStringLiteral("failedKeysTable"), m_failed, failedPane);
    m_failedTable->stretchColumn(ReportedColumn);
    failedLayout->addWidget(m_failedTable);
    m_tables->addWidget(m_checkTable);
    m_tables->addWidget(failedPane);
    layout->addWidget(m_tables, 1);
    layout->addStretch();

    connect(m_checkTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &ChecksPage::showFailed);
}

void ChecksPage::showChecks(QList<record::KeyboardCheckRow> checks, Results results)
{
    m_rows = std::move(checks);
    m_results = std::move(results);
    QList<QStringList> rows;
    for (const record::KeyboardCheckRow& check : m_rows)
        rows.append(checkCells(check));
    m_checks->setRows(rows);
    m_checkTable->fitColumns();
    m_failed->setRows({});
    m_failedTitle->setText(ChooseCheck);
    m_tables->setVisible(!m_rows.isEmpty());
    m_count->setText(m_rows.isEmpty()
            ? QStringLiteral("还没有键盘检测. 在键位练习窗口点 \"键盘检测\", "
                             "看看键盘能否送达练习用到的每一个组合.")
            : QStringLiteral("共 %1 次键盘检测, 最近的在前.").arg(m_rows.size()));
}

void ChecksPage::showFailed(const QModelIndex& current)
{
    if (!current.isValid() || current.row() >= m_rows.size()) {
        m_failed->setRows({});
        m_failedTitle->setText(ChooseCheck);
        return;
    }
    const record::KeyboardCheckRow& check = m_rows[current.row()];
    QList<QStringList> rows;
    for (const record::CheckResultRow& result : notArrived(m_results(check.id)))
        rows.append(failedCells(result));
    m_failed->setRows(rows);
    m_failedTable->fitColumns();
    m_failedTitle->setText(notArrivedTitle(check));
}

} // namespace stats
