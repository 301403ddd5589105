// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/practiseditems.h"

#include <QTextBrowser>

namespace report {

// A run's items in the order practised, each mistake marked in place: a mistaken item in the
// mistake colour, underlined, with what was typed instead after it. Read-only; scrolls when long.
class PractisedItemsView final : public QTextBrowser {
public:
    explicit PractisedItemsView(QWidget* parent = nullptr);

    void showItems(const QList<record::PractisedItem>& items);
    // The items as rich text, for a palette of this lightness.
    [[nodiscard]] static QString itemsHtml(
        const QList<record::PractisedItem>& items, bool darkPalette);

protected:
    void changeEvent(QEvent* event) override;

private:
    QList<record::PractisedItem> m_items;
};

} // namespace report
