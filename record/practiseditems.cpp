// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/practiseditems.h"

#include <algorithm>

namespace record {

// A wrong stroke keeps its item open, so the next stroke on the same letters joins it.
void PractisedItems::addStroke(
    const QString& expected, const QString& typed, bool right, bool missed)
{
    // Strokes on "f" typed wrong as "g" and then right: the second finds the item open with the
    // same letters and joins it, giving one item with wrong ["g"].
    if (!m_open || m_items.last().expected != expected)
        m_items.append({ expected, {}, false, {} });
    PractisedItem& item = m_items.last();
    if (missed)
        item.missed = true;
    else if (!right)
        item.wrong.append(typed);
    // Only a wrong stroke leaves the item open; a right or missed one ends it.
    m_open = !right && !missed;
}

void PractisedItems::setText(const QString& text)
{
    if (!m_items.isEmpty())
        m_items.last().text = text;
}

int PractisedItems::mistaken() const
{
    return int(std::count_if(m_items.cbegin(), m_items.cend(),
        [](const PractisedItem& item) { return item.mistaken(); }));
}

} // namespace record
