// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/numbertext.h"

#include <QLocale>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

    // nearbyint rounds halves to even in the default rounding mode.
    double roundedToHundredths(double value) { return std::nearbyint(value * 100.0) / 100.0; }

} // namespace

QString ratioText(double value)
{
    // Halves go to even: 0.125 scales to exactly 12.5, which becomes 12, so the result prints as
    // 0.12.
    const double rounded = roundedToHundredths(value);
    // A small negative value rounds to -0, which would otherwise print as "-0".
    if (rounded == 0.0)
        return QStringLiteral("0");
    return QString::number(rounded, 'f', QLocale::FloatingPointShortest);
}

QString singleRatioText(double value)
{
    // Narrowing after rounding: 145714.29 becomes the float 145714.296875, whose shortest fixed
    // form is 145714.3.
    const float single = float(roundedToHundredths(value));
    if (single == 0.0f)
        return QStringLiteral("0");
    char digits[64];
    const auto written
        = std::to_chars(digits, digits + sizeof digits, single, std::chars_format::fixed);
    return QString::fromLatin1(digits, written.ptr - digits);
}

} // namespace platform
