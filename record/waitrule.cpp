// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/waitrule.h"

#include <algorithm>
#include <utility>

namespace record {

// Only a copy is partly sorted, because nth_element reorders it and m_next depends on the ring's
// order. Index m_count / 2 is the upper middle for an even count, so {400, 450} gives 450.
qint64 WaitRule::limitMs() const
{
    if (m_count == 0)
        return CeilingMs;
    std::array<qint64, Recent> recent = m_recent;
    const auto middle = recent.begin() + m_count / 2;
    std::nth_element(recent.begin(), middle, recent.begin() + m_count);
    return std::clamp(Factor * *middle, FloorMs, CeilingMs);
}

bool WaitRule::isWait(qint64 ms)
{
    if (std::exchange(m_first, false) || ms > limitMs())
        return true;
    m_recent[size_t(m_next)] = ms;
    m_next = (m_next + 1) % Recent;
    m_count = std::min(m_count + 1, Recent);
    return false;
}

} // namespace record
