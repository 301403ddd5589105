// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QWidget;

namespace ui {

// What a screen reader learns of the windows beyond what Qt tells it: a command label is a button
// that can be pressed, and a widget given a role here has it (a window of ours that is no dialog,
// which Qt would call a "filler"; a widget that draws itself, such as the caption). Installed
// before the first window; installing again does nothing.
void installAccessibility();

// The role a screen reader is told for `widget`, a window of ours (QAccessible::Window) or a
// widget that draws itself; its name is its accessible name, or a window's title.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

} // namespace ui
