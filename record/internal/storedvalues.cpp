// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/internal/storedvalues.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace record {

namespace {

    // Returns `low` for NaN, and otherwise drops the fraction toward zero before clamping: 3.9
    // gives 3, -2.5 with low 0 gives 0, and 1e30 gives `high`.
    qint64 bounded(double number, qint64 low, qint64 high)
    {
        if (std::isnan(number))
            return low;
        // Clamped as a double first: converting one beyond the range of qint64 is undefined.
        return qint64(std::clamp(std::trunc(number), double(low), double(high)));
    }

} // namespace

qint64 storedNumber(const QVariant& value, qint64 low, qint64 high)
{
    if (value.isNull())
        return low;
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    // Signed and boolean values read as qint64 without loss, so a plain clamp is enough.
    case QMetaType::Bool: return std::clamp<qint64>(value.toLongLong(), low, high);
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        // Capped at `high` while still unsigned, so a value such as 2^64-1 cannot wrap to a
        // negative qint64 before the clamp.
        return std::clamp(qint64(std::min(value.toULongLong(), quint64(high))), low, high);
    case QMetaType::Double:
    case QMetaType::Float: return bounded(value.toDouble(), low, high);
    default: break;
    }
    // A text is tried as a whole number first, so "12" stays exact; then as a fraction, so " 12.7
    // " gives 12; any other text gives `low`.
    const QString text = value.toString().trimmed();
    bool whole = false;
    if (const qint64 number = text.toLongLong(&whole); whole)
        return std::clamp(number, low, high);
    bool fraction = false;
    if (const double number = text.toDouble(&fraction); fraction)
        return bounded(number, low, high);
    return low;
}

} // namespace record
