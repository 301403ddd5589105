// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/twips.h"

#include "ui/form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
    constexpr double TwipsPerInch = 1440.0;
}

int twipsToPixels(int twips, double logicalDpi)
{
    // 1035 twips at 144 dpi gives 103.5, and lround makes it 104. Halves round away from zero, so
    // negative values mirror positive ones.
    return static_cast<int>(std::lround(twips * logicalDpi / TwipsPerInch));
}

int pixelsToTwips(int pixels, double logicalDpi)
{
    return static_cast<int>(std::lround(pixels * TwipsPerInch / logicalDpi));
}

double screenLogicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, 96 dpi is assumed, at which 15 twips make one pixel.
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

int twipsToPixels(int twips) { return twipsToPixels(twips, screenLogicalDpi()); }

int pixelsToTwips(int pixels) { return pixelsToTwips(pixels, screenLogicalDpi()); }

QRect twipsRect(int left, int top, int width, int height)
{
    // The DPI is read once, so all four values share one factor.
    const double dpi = screenLogicalDpi();
    return { twipsToPixels(left, dpi), twipsToPixels(top, dpi), twipsToPixels(width, dpi),
        twipsToPixels(height, dpi) };
}

double designScaleOf(const QWidget* control)
{
    // Only a window that is a Form has a design scale; a null control or any other window gives
    // 1.0.
    const auto* form = control ? qobject_cast<const Form*>(control->window()) : nullptr;
    return form ? form->designScale() : 1.0;
}

int twipsToPixels(const QWidget* within, int twips)
{
    // The design scale folds into the DPI: at 96 dpi and a scale of 0.5, 1440 twips give 48
    // pixels.
    return twipsToPixels(twips, screenLogicalDpi() * designScaleOf(within));
}

int pixelsToTwips(const QWidget* within, int pixels)
{
    return pixelsToTwips(pixels, screenLogicalDpi() * designScaleOf(within));
}

QPoint twipsPoint(const QWidget* within, int x, int y)
{
    return { twipsToPixels(within, x), twipsToPixels(within, y) };
}

QRect twipsRect(const QWidget* within, int left, int top, int width, int height)
{
    const double dpi = screenLogicalDpi() * designScaleOf(within);
    return { twipsToPixels(left, dpi), twipsToPixels(top, dpi), twipsToPixels(width, dpi),
        twipsToPixels(height, dpi) };
}

void placeTwips(QWidget* control, int left, int top, int width, int height)
{
    // The design scale is looked up from the control's window at call time, so the control must be
    // non-null and already inside its form.
    control->setGeometry(twipsRect(control, left, top, width, height));
}

void setDesignFont(QWidget* control, const QFont& font)
{
    QFont scaled = font;
    // Only the point size scales: 12 pt at a design scale of 0.8 becomes 9.6 pt. At a scale of 1
    // the font passes through unchanged.
    if (const double scale = designScaleOf(control); scale != 1.0)
        scaled.setPointSizeF(font.pointSizeF() * scale);
    control->setFont(scaled);
}

double fittingScale(const QSizeF& design, const QSizeF& room)
{
    // An empty design, with zero or negative width or height, would otherwise be divided by.
    if (design.isEmpty())
        return 1.0;
    // The smaller ratio keeps proportions: a 1000 by 800 design in 800 by 800 of room gives
    // min(0.8, 1.0) = 0.8. The clamp never enlarges a design and never goes below 0.01.
    return std::clamp(
        std::min(room.width() / design.width(), room.height() / design.height()), 0.01, 1.0);
}

} // namespace ui
