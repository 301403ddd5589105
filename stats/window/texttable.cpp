// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/window/texttable.h"

#include "stats/logic/tablemodels.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>

namespace stats {

namespace {

    // Greys the text of a row that the model marks as dimmed.
    class DimmingDelegate final : public QStyledItemDelegate {
    public:
        using QStyledItemDelegate::QStyledItemDelegate;

    protected:
        // Runs for each cell painted. The base fills the option from the model first. Then, for a
        // row whose DimmedRole reads true, the Text colour is replaced in every colour group with
        // the disabled group's text colour. The row looks grey but stays enabled and selectable.
        void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
        {
            QStyledItemDelegate::initStyleOption(option, index);
            if (index.data(TextTableModel::DimmedRole).toBool()) {
                option->palette.setColor(
                    QPalette::Text, option->palette.color(QPalette::Disabled, QPalette::Text));
            }
        }
    };

} // namespace

TextTable::TextTable(const QString& objectName, QAbstractItemModel* model, QWidget* parent)
    : QTableView(parent)
{
    setObjectName(objectName);
    setModel(model);
    // The table becomes the model's parent, so the model is deleted with the table rather than by
    // whoever made it.
    model->setParent(this);
    setItemDelegate(new DimmingDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->hide();
    // Rows as high as the text needs, not the style's default.
    verticalHeader()->setMinimumSectionSize(1);
    // Row height is the font height plus 8 pixels; a font 16 pixels high gives 24-pixel rows. The
    // minimum section size of 1 lets this fall below the style's own minimum.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
}

void TextTable::stretchColumn(int column)
{
    // The last-column stretch set in the constructor is turned off first, so only `column` takes
    // the leftover width.
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
}

void TextTable::fitColumns()
{
    // Widths are measured afresh from the current header and rows, so calling this again after new
    // rows adds the padding only once. With an average character width of 7 pixels, each column
    // gains 14 pixels.
    resizeColumnsToContents();
    // A little air after the widest text.
    for (int column = 0; column < horizontalHeader()->count(); ++column)
        setColumnWidth(column, columnWidth(column) + fontMetrics().averageCharWidth() * 2);
}

void TextTable::showChosen(int row)
{
    // A negative row leaves the selection and the scroll position as they were.
    if (row < 0)
        return;
    const QModelIndex chosen = model()->index(row, 0);
    // ClearAndSelect with Rows replaces any earlier selection with the whole row and makes its
    // first cell current.
    selectionModel()->setCurrentIndex(
        chosen, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(chosen);
}

} // namespace stats
