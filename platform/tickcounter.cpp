// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tickcounter.h"

#include <chrono>

namespace platform {

quint32 SystemTickCounter::now() const
{
    using namespace std::chrono;
    const auto sinceBoot = steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so the count wraps every 2^32 ms, about 49.7 days;
    // ticksBetween absorbs one such wrap.
    return static_cast<quint32>(duration_cast<milliseconds>(sinceBoot).count());
}

} // namespace platform
