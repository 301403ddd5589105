// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace ui {

namespace {
    constexpr double TwipsPerInch = 1440.0;
}

int twipsToPixels(int twips, double logicalDpi)
{
    return static_cast<int>(std::lround(twips * logicalDpi / TwipsPerInch));
}

int pixelsToTwips(int pixels, double logicalDpi)
{
    return static_cast<int>(std::lround(pixels * TwipsPerInch / logicalDpi));
}

double screenLogicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

int twipsToPixels(int twips) { return twipsToPixels(twips, screenLogicalDpi()); }

int pixelsToTwips(int pixels) { return pixelsToTwips(pixels, screenLogicalDpi()); }

QRect twipsRect(int left, int top, int width, int height)
{
    const double dpi = screenLogicalDpi();
    return { twipsToPixels(left, dpi), twipsToPixels(top, dpi), twipsToPixels(width, dpi),
        twipsToPixels(height, dpi) };
}

void placeTwips(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(twipsRect(left, top, width, height));
}

} // namespace ui
