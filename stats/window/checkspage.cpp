// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/window/checkspage.h"

#include "stats/logic/checktexts.h"
#include "stats/logic/statsmodel.h"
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
    // Column 5 of the checks table and column 1 of the failed-keys table take up the leftover
    // width.
    constexpr int ReportedColumn = 1;

} // namespace

ChecksPage::ChecksPage(StatsModel& model, QWidget* parent)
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
    // The checks table's model, whose table fills the upper pane of the splitter.
    m_checks = new TextTableModel(checkColumns(), { 2, 3, 4 });
    m_checkTable = new TextTable(QStringLiteral("checksTable"), m_checks, m_tables);
    m_checkTable->stretchColumn(ResultColumn);

    auto* failedPane = new QWidget(m_tables);
    auto* failedLayout = new QVBoxLayout(failedPane);
    failedLayout->setContentsMargins(0, 6, 0, 0);
    failedLayout->setSpacing(6);
    // This title shows until showFailed replaces it with the selected check's title.
    m_failedTitle = new QLabel(ChooseCheckText, failedPane);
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

    // A row the learner selects is passed to the model, and a cleared selection is passed as -1.
    // While showChecks fills the table, the change comes from the model's own choice, so it is not
    // sent back.
    connect(m_checkTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this, &model](const QModelIndex& current) {
            if (!m_showing)
                model.chooseCheck(current.isValid() ? current.row() : -1);
        });
}

void ChecksPage::showChecks(const ChecksDisplay& shown)
{
    // The flag is set around setRows and showChosen, because both can move the current row and
    // would otherwise report back to the model through the connection made in the constructor.
    m_showing = true;
    m_checks->setRows(shown.rows);
    m_checkTable->showChosen(shown.chosen); // read again, the list keeps the check chosen
    m_showing = false;
    // The columns are fitted after the new rows are in, so their widths follow the new contents.
    m_checkTable->fitColumns();
    // When no check is listed, both tables are hidden together and only the count label remains.
    m_tables->setVisible(shown.listed);
    m_count->setText(shown.count);
}

void ChecksPage::showFailed(const ChecksDisplay& shown)
{
    m_failed->setRows(shown.failed);
    // Emptied, the table keeps its widths: fitted to no rows, its columns would shrink to their
    // headings.
    if (shown.chosen >= 0)
        m_failedTable->fitColumns();
    // The title is updated even when the failed table is emptied.
    m_failedTitle->setText(shown.failedTitle);
}

} // namespace stats
