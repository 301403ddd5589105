// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace platform {

// A millisecond tick counter that wraps at 32 bits, read by the practice runs. Injected so that
// tests drive time by hand.
class TickCounter {
public:
    virtual ~TickCounter() = default;
    [[nodiscard]] virtual quint32 now() const = 0;
};

// Milliseconds of the monotonic system clock, cut to 32 bits.
class SystemTickCounter final : public TickCounter {
public:
    [[nodiscard]] quint32 now() const override;
};

// Milliseconds from `earlier` to `later`, correct across one wrap of the 32-bit counter.
[[nodiscard]] constexpr quint32 ticksBetween(quint32 earlier, quint32 later)
{
    return later - earlier;
}

} // namespace platform
