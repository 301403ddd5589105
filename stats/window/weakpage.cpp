// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/window/weakpage.h"

#include "stats/logic/tablemodels.h"
#include "stats/logic/weakletters.h"
#include "stats/window/texttable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace stats {

namespace {

    // A heading, a note under it and a table, in one column.
    QVBoxLayout* titledColumn(
        QWidget* owner, const QString& heading, const QString& note, QWidget* table)
    {
        // The layout is made without a parent and is owned once the caller adds it to a layout.
        // The labels belong to `owner`. The table gets stretch factor 1, so it takes the height
        // left after the heading and the note.
        auto* column = new QVBoxLayout;
        column->setSpacing(6);
        auto* title = new QLabel(heading, owner);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        column->addWidget(title);
        auto* explanation = new QLabel(note, owner);
        explanation->setWordWrap(true);
        column->addWidget(explanation);
        column->addWidget(table, 1);
        return column;
    }

} // namespace

WeakPage::WeakPage(QWidget* parent)
    : QWidget(parent)
{
    // Both models are made without a parent; each TextTable constructor below reparents its model,
    // so the page owns them through the tables.
    m_letters = new TextTableModel(letterColumns(), { 3, 4, 5, 6, 7, 8 });
    m_confusions = new TextTableModel(confusionColumns(), { 2 });
    m_letterTable = new TextTable(QStringLiteral("lettersTable"), m_letters, this);
    m_confusionTable = new TextTable(QStringLiteral("confusionsTable"), m_confusions, this);
    // Column 1 of the confusions table, not the last, takes the width left over.
    m_confusionTable->stretchColumn(1);

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(16);
    // The stretch factors 3 and 2 split the page's width 3:2; about 1000 pixels gives roughly 600
    // and 400, less the spacing. The note's %1 is filled with MinimumStrokes.
    layout->addLayout(titledColumn(this, QStringLiteral("薄弱字母"),
                          QStringLiteral("正确率最低的排在前面, 正确率相同时用时长的在前; "
                                         "次数少于 %1 的字母无法判断, 以灰色排在最后.")
                              .arg(MinimumStrokes),
                          m_letterTable),
        3);
    layout->addLayout(titledColumn(this, QStringLiteral("常见错误"),
                          QStringLiteral("最常打错的字母, 按次数排列."), m_confusionTable),
        2);
}

void WeakPage::showWeak(const WeakDisplay& shown)
{
    // Each model is given its rows before its table is fitted, because fitColumns measures what
    // the model holds at that moment; fitting first would size the columns to the old rows.
    m_letters->setRows(shown.letters, shown.dimmed);
    m_letterTable->fitColumns();
    m_confusions->setRows(shown.confusions);
    m_confusionTable->fitColumns();
}

} // namespace stats
