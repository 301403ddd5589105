// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace ui {

// The windows of our own on any screen and at any scale: `window` opens at `wanted`, or at the
// room its screen has when that is less, and keeps at least `least` where the screen has room for
// it; what its content needs beyond that, the window scrolls (its content lies in a scroll area).
void fitToScreen(QWidget* window, const QSize& wanted, const QSize& least = { 320, 200 });

// The room of the screen a window opens on, less a margin for its frame and the desktop's panels.
[[nodiscard]] QSize screenRoom(const QWidget* window);

// Centres a window's frame on its screen's room, its top left kept on the screen.
void centreOnScreen(QWidget* window);

// Lays `window` out as one scroll area named `scrollName`, without a frame, whose content it
// returns (a widget without a layout): what does not fit the window scrolls.
[[nodiscard]] QWidget* addScrolledContent(QWidget* window, const QString& scrollName);

// Moves a window that is shown so that its frame lies wholly within its screen's room, where it
// fits: a window placed partly off screen, or by a window system that does not keep it on.
void keepOnScreen(QWidget* window);

} // namespace ui
