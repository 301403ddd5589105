// SPDX-License-Identifier: GPL-3.0-or-later
#include "keycheck/window/resultpanel.h"

#include "keycheck/logic/checktexts.h"
#include "keycheck/window/panellook.h"
#include "ui/controls.h"
#include "ui/fonts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace keycheck {

// The table starts with 0 rows and 3 columns. It is read-only, unselectable and unfocusable. Its
// columns share the width equally, and its stretch of 1 gives it the spare height.
ResultPanel::ResultPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("results"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(12);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summaryLabel"));
    m_summary->setFont(ui::songti(18, true));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);

    m_tableTitle = panelText("tableTitleLabel", this);
    layout->addWidget(m_tableTitle);

    m_failed = new QTableWidget(0, 3, this);
    m_failed->setObjectName(QStringLiteral("failedTable"));
    m_failed->setAccessibleName(QStringLiteral("未送达或跳过的组合"));
    m_failed->setFont(ui::songti(12));
    m_failed->setHorizontalHeaderLabels(
        { QStringLiteral("组合的键"), QStringLiteral("送达的键"), QStringLiteral("结果") });
    m_failed->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_failed->setSelectionMode(QAbstractItemView::NoSelection);
    m_failed->setFocusPolicy(Qt::NoFocus);
    m_failed->setAlternatingRowColors(true);
    m_failed->verticalHeader()->hide();
    m_failed->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(m_failed, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_again = panelButton("againButton", QStringLiteral("重新检测(&A)"), this);
    m_close = panelButton("closeButton", QStringLiteral("关闭(&C)"), this);
    buttons->addWidget(m_again);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
}

// The summary colour is SomeLost when any combination was lost, AllArrived when nothing was
// skipped, and otherwise SomeSkipped. For example, 2 lost and 1 skipped give SomeLost.
void ResultPanel::showResults(int combinations, const QList<record::CheckedCombination>& failures,
    const QList<record::CheckedCombination>& skipped)
{
    const int lost = int(failures.size());
    m_summary->setText(summaryText(combinations, lost, int(skipped.size())));
    ui::setTextColour(m_summary,
        readableOnPanel(lost > 0    ? SomeLost
                : skipped.isEmpty() ? AllArrived
                                    : SomeSkipped,
            this));
    // Failures come before skipped combinations, so row < lost marks a failure. With lost = 2 and
    // skipped = 1, rows 0 and 1 are shown in SomeLost and row 2 in SomeSkipped.
    const QList<record::CheckedCombination> listed = failures + skipped;
    m_tableTitle->setText(listedTitle(lost, int(skipped.size())));
    // When nothing is listed, the title and the table are both hidden.
    m_tableTitle->setVisible(!listed.isEmpty());
    m_failed->setVisible(!listed.isEmpty());
    // Resizing to the new count drops rows from an earlier check. Every remaining cell is replaced
    // below.
    m_failed->setRowCount(int(listed.size()));
    for (int row = 0; row < listed.size(); ++row) {
        const record::CheckedCombination& combination = listed[row];
        // An empty report is shown as "(无)", not as a blank cell.
        const QString reported = combination.reported.isEmpty() ? QStringLiteral("(无)")
                                                                : keysCaption(combination.reported);
        const std::pair<int, QString> cells[] = { { 0, keysCaption(combination.keys) },
            { 1, reported }, { 2, stateText(combination.state()) } };
        for (const auto& [column, text] : cells) {
            auto* item = new QTableWidgetItem(text);
            // Column 2 holds the Chinese state text in Songti. The key columns use the key-cap
            // face.
            item->setFont(column == 2 ? ui::songti(12) : keyNamesFont());
            if (column == 2)
                item->setForeground(readableOnPanel(row < lost ? SomeLost : SomeSkipped, this));
            m_failed->setItem(row, column, item);
        }
    }
}

} // namespace keycheck
