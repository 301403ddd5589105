// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/window/practiseditemsview.h"

#include <QEvent>

namespace report {

using record::PractisedItem;

namespace {

    // The base colour is the background the text is drawn on. Lightness under one half counts as
    // dark, and that decides which of itemsHtml's two colour sets is used.
    bool isDark(const QPalette& palette)
    {
        return palette.color(QPalette::Base).lightnessF() < 0.5;
    }

    // Both parts are HTML-escaped because the result goes into rich text, so a typed '<' or '&'
    // shows as itself. An item with empty text yields just the expected letters; otherwise the
    // text, a space, then the letters.
    QString itemText(const PractisedItem& item)
    {
        const QString letters = item.expected.toHtmlEscaped();
        return item.text.isEmpty() ? letters : item.text.toHtmlEscaped() + u' ' + letters;
    }

} // namespace

PractisedItemsView::PractisedItemsView(QWidget* parent)
    : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("practisedItemsView"));
    setAccessibleName(QStringLiteral("练习项目,错处已标出"));
    setOpenLinks(false);
    setMinimumHeight(fontMetrics().lineSpacing() * 3);
}

void PractisedItemsView::showItems(const QList<PractisedItem>& items)
{
    // Kept so that changeEvent can rebuild the same list when the palette, and with it the colour
    // set, changes.
    m_items = items;
    setHtml(itemsHtml(items, isDark(palette())));
}

QString PractisedItemsView::itemsHtml(const QList<PractisedItem>& items, bool darkPalette)
{
    // Both kept at 4.5:1 against the palette's base at least.
    const QString mistake = darkPalette ? QStringLiteral("#ff8a80") : QStringLiteral("#b00020");
    const QString typed = darkPalette ? QStringLiteral("#c0c0c0") : QStringLiteral("#555555");
    QStringList parts;
    for (const PractisedItem& item : items) {
        if (!item.mistaken()) {
            parts << itemText(item);
            continue;
        }
        QString part = QStringLiteral("<span style=\"color:%1; text-decoration:underline;"
                                      " font-weight:bold\">%2</span>")
                           .arg(mistake, itemText(item));
        QStringList instead;
        for (const QString& wrong : item.wrong)
            instead << wrong.toHtmlEscaped();
        // A missed item adds "漏" after any wrong entries. For example, wrong {"a", "b"} with
        // missed set renders as "(a,b,漏)".
        if (item.missed)
            instead << QStringLiteral("漏");
        part += QStringLiteral("<span style=\"color:%1\">(%2)</span>")
                    .arg(typed, instead.join(u','));
        parts << part;
    }
    // Items are joined by a non-breaking space plus a normal space, so a line can only break
    // between items, never inside one.
    return QStringLiteral("<p style=\"line-height:150%\">") + parts.join(QStringLiteral("&nbsp; "))
        + QStringLiteral("</p>");
}

void PractisedItemsView::changeEvent(QEvent* event)
{
    // The base class handles the event first. On a palette change, the HTML is rebuilt from
    // m_items, because its colours were fixed when setHtml was called.
    QTextBrowser::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        setHtml(itemsHtml(m_items, isDark(palette())));
}

} // namespace report
