// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/randomsource.h"

#include <chrono>

namespace platform {

TimeOfDayRandom::TimeOfDayRandom() { seedFromTimeOfDay(); }

void TimeOfDayRandom::seedFromTimeOfDay()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    m_engine.seed(static_cast<std::uint64_t>(std::chrono::nanoseconds(now).count()));
}

double TimeOfDayRandom::next()
{
    // uniform_real_distribution may round up to its upper bound on some libraries; keep [0, 1).
    for (;;) {
        const double value = m_uniform(m_engine);
        if (value < 1.0)
            return value;
    }
}

} // namespace platform
