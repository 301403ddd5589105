// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/window/runspage.h"

#include "stats/logic/runtexts.h"
#include "stats/logic/statsmodel.h"
#include "stats/logic/tablemodels.h"
#include "stats/window/deletionprompt.h"
#include "stats/window/texttable.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace stats {

namespace {

    // The columns that take the width left over: the run's source, the stroke's keys.
    constexpr int SourceColumn = 3;
    constexpr int KeysColumn = 5;

} // namespace

// Builds the run count and the delete button above a vertical splitter. The runs table is on top;
// below it are the title and strokes of the chosen run, splitting the height 3 to 2. Choosing a
// row tells the model, whose answer arrives through showStrokes. The delete button starts disabled
// until showStrokes enables it.
RunsPage::RunsPage(StatsModel& model, platform::Dialogs& dialogs, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    auto* top = new QHBoxLayout;
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("runCountLabel"));
    top->addWidget(m_count, 1);
    m_delete = new QPushButton(QStringLiteral("删除这次练习(&X)…"), this);
    m_delete->setObjectName(QStringLiteral("deleteRunButton"));
    m_delete->setEnabled(false);
    top->addWidget(m_delete);
    layout->addLayout(top);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    // Neither pane can be dragged shut.
    splitter->setChildrenCollapsible(false);
    m_runs = new TextTableModel(runColumns(), { 4, 5, 6, 7, 8 });
    // The table calls this to ask the model for more runs. They come back through showMoreRuns.
    m_runs->setReadMore([&model] { model.readMoreRuns(); });
    m_runTable = new TextTable(QStringLiteral("runsTable"), m_runs, splitter);
    m_runTable->stretchColumn(SourceColumn);

    auto* strokesPane = new QWidget(splitter);
    auto* strokesLayout = new QVBoxLayout(strokesPane);
    strokesLayout->setContentsMargins(0, 6, 0, 0);
    strokesLayout->setSpacing(6);
    // The strokes title reads ChooseRunText until the model sends a title of its own.
    m_strokesTitle = new QLabel(ChooseRunText, strokesPane);
    strokesLayout->addWidget(m_strokesTitle);
    m_strokes = new TextTableModel(strokeColumns(), { 0, 6, 7 });
    m_strokeTable = new TextTable(QStringLiteral("strokesTable"), m_strokes, strokesPane);
    m_strokeTable->stretchColumn(KeysColumn);
    strokesLayout->addWidget(m_strokeTable);
    splitter->addWidget(m_runTable);
    splitter->addWidget(strokesPane);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    connect(m_runTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this, &model](const QModelIndex& current) {
            // While showRuns is refilling the table, selection changes are the model's own and are
            // not sent back. An invalid current index is sent as -1, meaning no run.
            if (!m_showing)
                model.chooseRun(current.isValid() ? current.row() : -1);
        });
    // What to ask about comes from the model's runDeletion. The run itself is deleted by the id
    // askAndDelete passes back.
    connect(m_delete, &QPushButton::clicked, this, [&model, &dialogs] {
        askAndDelete(
            dialogs, model.runDeletion(), [&model](qint64 id) { return model.deleteRun(id); });
    });
}

void RunsPage::showRuns(const RunsDisplay& shown)
{
    // m_showing covers both the refill and restoring the chosen run, since both of these move the
    // table's current row.
    m_showing = true;
    m_runs->setMoreRows(shown.more);
    m_runs->setRows(shown.rows);
    m_runTable->showChosen(shown.chosen); // read again, the list keeps the run chosen
    m_showing = false;
    // The columns are fitted to the new rows.
    m_runTable->fitColumns();
    m_count->setText(shown.count);
}

void RunsPage::showMoreRuns(const RunsDisplay& shown)
{
    m_runs->setMoreRows(shown.more);
    // shown.rows holds every run read so far, so only those past the table's current rows are
    // appended. For example, with 50 rows shown and 100 read, rows 50 to 99 are added.
    m_runs->appendRows(shown.rows.mid(m_runs->rowCount()));
}

void RunsPage::showStrokes(const RunsDisplay& shown)
{
    m_strokes->setRows(shown.strokes);
    // Emptied, the table keeps its widths: fitted to no rows, its columns would shrink to their
    // headings.
    if (shown.chosen >= 0)
        m_strokeTable->fitColumns();
    m_strokesTitle->setText(shown.strokesTitle);
    // The delete button follows the model, which enables it only for a run that can be deleted.
    m_delete->setEnabled(shown.deletable);
}

} // namespace stats
