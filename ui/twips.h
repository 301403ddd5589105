// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

// Moves and sizes a control inside its parent.
void placeTwips(QWidget* control, int left, int top, int width, int height);

} // namespace ui
