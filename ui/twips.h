// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>

class QWidget;

namespace ui {

// Positions and sizes are given in twips: 1440 to the inch, 15 to a pixel at 96 dots per inch.
// Conversions scale by the screen's logical DPI so the windows keep their proportions.
[[nodiscard]] int twipsToPixels(int twips, double logicalDpi);
[[nodiscard]] int pixelsToTwips(int pixels, double logicalDpi);

// The same at the logical DPI of the primary screen (96 when there is none).
[[nodiscard]] double screenLogicalDpi();
[[nodiscard]] int twipsToPixels(int twips);
[[nodiscard]] int pixelsToTwips(int pixels);
[[nodiscard]] QRect twipsRect(int left, int top, int width, int height);

// A window built from a design in twips fits any screen: where the screen has no room for its
// design, everything placed in twips and every design font in it is scaled down by one factor,
// its design scale (ui::Form::fitDesignToScreen). The design scale of the window `control`
// belongs to: 1 where the design fits, and for every window not built from one.
[[nodiscard]] double designScaleOf(const QWidget* control);

// Twips inside the window of `within` to pixels and back, at the screen's DPI and the window's
// design scale.
[[nodiscard]] int twipsToPixels(const QWidget* within, int twips);
[[nodiscard]] int pixelsToTwips(const QWidget* within, int pixels);
[[nodiscard]] QPoint twipsPoint(const QWidget* within, int x, int y);
[[nodiscard]] QRect twipsRect(const QWidget* within, int left, int top, int width, int height);

// Moves and sizes a control inside its parent, as its window's design scale has it.
void placeTwips(QWidget* control, int left, int top, int width, int height);

// Gives a control a font of its window's design, its size scaled as the window's places are.
void setDesignFont(QWidget* control, const QFont& font);

// The factor that brings `design` within `room`, proportions kept: 1 when it fits already.
[[nodiscard]] double fittingScale(const QSizeF& design, const QSizeF& room);

} // namespace ui
