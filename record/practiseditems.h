// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace record {

// An item of a run as it was practised, for the report that lists a run's items with each mistake
// in place: what it was to type, and what each wrong stroke on it typed instead.
struct PractisedItem {
    QString expected; // its letters, as the record writes them ("vs", "f")
    QStringList wrong; // what each wrong stroke on it typed, in the order struck
    bool missed = false; // a fixed-speed item whose time ran out with no stroke
    QString text; // what it stands for (a character of the course), or empty

    [[nodiscard]] bool mistaken() const { return missed || !wrong.isEmpty(); }
    friend bool operator==(const PractisedItem&, const PractisedItem&) = default;
};

// Gathers a run's strokes, in order, into its items: a stroke starts a new item when the one before
// ended (struck right or passed) or was to type other letters.
class PractisedItems {
public:
    void addStroke(const QString& expected, const QString& typed, bool right, bool missed = false);
    // The text the latest item stands for.
    void setText(const QString& text);

    [[nodiscard]] const QList<PractisedItem>& items() const { return m_items; }
    [[nodiscard]] int mistaken() const;

private:
    QList<PractisedItem> m_items;
    bool m_open = false;
};

} // namespace record
