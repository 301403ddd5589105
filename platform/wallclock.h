// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

namespace platform {

// The date and time of day, for what is kept beyond a window's life (the practice record).
// Injected so that tests set the day and the hour.
class WallClock {
public:
    virtual ~WallClock() = default;
    [[nodiscard]] virtual QDateTime nowUtc() const = 0;
};

class SystemWallClock final : public WallClock {
public:
    [[nodiscard]] QDateTime nowUtc() const override { return QDateTime::currentDateTimeUtc(); }
};

} // namespace platform
