// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <optional>

namespace record {

// A run's figures where its window showed none, from its counts: the right strokes of all its
// strokes in percent, and the right items (key practice) or characters typed (article) a minute
// of its time.
[[nodiscard]] inline std::optional<double> accuracyOf(qint64 strokes, qint64 rightStrokes)
{
    if (strokes <= 0)
        return std::nullopt;
    return 100.0 * double(rightStrokes) / double(strokes);
}

[[nodiscard]] inline std::optional<double> perMinuteOf(qint64 right, qint64 elapsedMs)
{
    if (elapsedMs <= 0)
        return std::nullopt;
    return double(right) * 60000.0 / double(elapsedMs);
}

} // namespace record
