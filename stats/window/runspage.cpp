#include "stats/window/runspage.h"

#include "stats/logic/runtexts.h"
#include "stats/window/texttable.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace stats {

namespace {

    // The columns that take the width left over: the run's source, the stroke's keys.
    constexpr int SourceColumn = 3;
    constexpr int KeysColumn = 5;

} // namespace

RunsPage::RunsPage(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("runCountLabel"));
    layout->addWidget(m_count);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setChildrenCollapsible(false);
    m_runs = new TextTable(QStringLiteral("runsTable"), new RunsModel({}, 0), splitter);

    auto* strokesPane = new QWidget(splitter);
    auto* strokesLayout = new QVBoxLayout(strokesPane);
    strokesLayout->setContentsMargins(0, 6, 0, 0);
    strokesLayout->setSpacing(6);
    m_strokesTitle = new QLabel(QStringLiteral("选择一次练习, 这里显示它的每一击."), strokesPane);
    strokesLayout->addWidget(m_strokesTitle);
    m_strokes = new TextTableModel(strokeColumns(), { 0, 6, 7 });
    m_strokeTable = new TextTable(QStringLiteral("strokesTable"), m_strokes, strokesPane);
    m_strokeTable->stretchColumn(KeysColumn);
    strokesLayout->addWidget(m_strokeTable);
    splitter->addWidget(m_runs);
    splitter->addWidget(strokesPane);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);
}

void RunsPage::showRuns(RunsModel::Pages pages, qint64 total,
    std::function<QList<record::StrokeRow>(qint64 runId)> strokes)
{
    m_strokesOf = std::move(strokes);
    // The view owns neither the model nor the selection it replaces.
    QAbstractItemModel* oldModel = m_runs->model();
    QItemSelectionModel* oldSelection = m_runs->selectionModel();
    m_model = new RunsModel(std::move(pages), total, m_runs);
    m_runs->setModel(m_model);
    m_runs->stretchColumn(SourceColumn);
    delete oldSelection;
    delete oldModel;
    connect(m_runs->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &RunsPage::showStrokes);
    m_runs->fitColumns();
    m_count->setText(total > 0 ? QStringLiteral("共 %1 次练习, 最近的在前.").arg(total)
                               : QStringLiteral("还没有练习."));
    m_strokes->setRows({});
    m_strokesTitle->setText(QStringLiteral("选择一次练习, 这里显示它的每一击."));
}

void RunsPage::showStrokes(const QModelIndex& current)
{
    if (!current.isValid()) {
        m_strokes->setRows({});
        return;
    }
    const record::RunRow& run = m_model->run(current.row());
    QList<QStringList> rows;
    for (const record::StrokeRow& stroke : m_strokesOf(run.id))
        rows.append(strokeCells(stroke));
    m_strokes->setRows(rows);
    m_strokeTable->fitColumns();
    m_strokesTitle->setText(
        QStringLiteral("%1 开始的练习, %2 击:").arg(runCells(run).front()).arg(rows.size()));
}

} // namespace stats
