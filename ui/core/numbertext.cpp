#include "ui/core/numbertext.h"

#include <QLocale>
#include <cmath>

namespace ui {

QString ratioText(double value)
{
    // nearbyint rounds halves to even in the default rounding mode.
    const double rounded = std::nearbyint(value * 100.0) / 100.0;
    if (rounded == 0.0)
        return QStringLiteral("0");
    return QString::number(rounded, 'f', QLocale::FloatingPointShortest);
}

} // namespace ui
