// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVariant>

#include <limits>

namespace record {

// Bounds of the numbers the record stores, applied where they are read. A file changed behind the
// program's back (by hand, by another tool, by a fault that no check of SQLite's sees) may hold
// any number, a fraction or a text in any column: no figure may overflow with it, and no loop may
// run over it.

// The longest a run or a stroke can take: the practice runs time them with a 32-bit millisecond
// tick counter (a little under 50 days).
inline constexpr qint64 MaxDurationMs = std::numeric_limits<quint32>::max();
// The most of anything a run counts (items, strokes, characters, its speed).
inline constexpr qint64 MaxCount = std::numeric_limits<int>::max();

// A stored whole number within [low, high] (bounds within ±2^53): a number beyond them is taken as
// the nearest, a fraction as its whole part, a text as the number it holds, NULL or any other
// text as `low`.
[[nodiscard]] qint64 storedNumber(const QVariant& value, qint64 low, qint64 high);

// A stored time of a run or a stroke in milliseconds, within [0, MaxDurationMs]; -1 where none is
// stored (NULL).
[[nodiscard]] inline qint64 storedDuration(const QVariant& value)
{
    return value.isNull() ? -1 : storedNumber(value, 0, MaxDurationMs);
}

// A stored count, within [0, MaxCount].
[[nodiscard]] inline int storedCount(const QVariant& value)
{
    return int(storedNumber(value, 0, MaxCount));
}

} // namespace record
