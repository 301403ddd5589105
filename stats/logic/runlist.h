// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/reader.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace stats {

// The list of runs as the table shows them, the latest first, read a page at a time as the view
// scrolls down to its end, so that a year of practice (some 11,000 runs) opens as fast as a week.
class RunList {
public:
    static constexpr int PageSize = 200;
    // The runs after the first `offset`, at most `limit`, the latest first.
    using Pages = std::function<QList<record::RunRow>(int limit, int offset)>;

    // An empty list with nothing to read.
    RunList() = default;
    // `total` is how many runs there are; -1 when unknown, and then pages are read until a short
    // one comes. The first page is read at once.
    RunList(Pages pages, qint64 total);

    // Whether another page may hold runs.
    [[nodiscard]] bool more() const;
    // Reads the next page, where there is one.
    void readMore();

    [[nodiscard]] const QList<record::RunRow>& runs() const { return m_runs; }
    // Each run's texts (runCells).
    [[nodiscard]] const QList<QStringList>& cells() const { return m_cells; }

private:
    Pages m_pages;
    qint64 m_total = 0;
    bool m_atEnd = false;
    QList<record::RunRow> m_runs;
    QList<QStringList> m_cells;
};

} // namespace stats
