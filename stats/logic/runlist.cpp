// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/logic/runlist.h"

#include "stats/logic/runtexts.h"

namespace stats {

RunList::RunList(Pages pages, qint64 total)
    : m_pages(std::move(pages))
    , m_total(total)
{
    readMore();
}

bool RunList::more() const
{
    // Nothing is read once a short page has come, or when there is no reader, as in the default
    // list.
    if (m_atEnd || !m_pages)
        return false;
    return m_total < 0 || m_runs.size() < m_total;
}

void RunList::readMore()
{
    if (!more())
        return;
    // The offset is the count already held, so each page starts after the runs read.
    const QList<record::RunRow> page = m_pages(PageSize, int(m_runs.size()));
    // A short page marks the end; with total -1, a full last page costs one more, empty, read.
    if (page.size() < PageSize)
        m_atEnd = true;
    for (const record::RunRow& run : page) {
        m_runs.append(run);
        m_cells.append(runCells(run));
    }
}

} // namespace stats
