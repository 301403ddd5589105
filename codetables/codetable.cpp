// SPDX-License-Identifier: GPL-3.0-or-later
#include "codetables/codetable.h"

#include <algorithm>
#include <limits>

namespace codetables {

bool CodeTable::holdsItsEntries(bool withSums) const
{
    // The bound is the shortest list checked: with 5 Texts and 4 Codes, LastIndex 3 holds and 4
    // does not; -1 is the empty table.
    qsizetype listSize = std::min(Texts.size(), Codes.size());
    if (withSums)
        listSize = std::min(listSize, AnsiSums.size());
    return LastIndex >= -1 && LastIndex < listSize;
}

qint32 CodeTable::entryCount() const
{
    const qsizetype entries = std::min({ qsizetype(LastIndex) + 1, Texts.size(), Codes.size() });
    // A LastIndex of -5 gives -4 entries, clamped to 0.
    return qint32(std::clamp<qsizetype>(entries, 0, std::numeric_limits<qint32>::max()));
}

} // namespace codetables
