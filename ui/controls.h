// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/rgb.h"

#include <QColor>

class QFrame;
class QWidget;

namespace ui {

[[nodiscard]] inline QColor toColour(const platform::Rgb& rgb)
{
    return { rgb.red, rgb.green, rgb.blue };
}

// Colours of a control as a window designer sets them: the text, and an opaque background. The
// text colour is the enabled control's; disabled, it is drawn in the style's grey. Read back, the
// colours are the enabled control's.
void setTextColour(QWidget* control, const QColor& colour);
void setBackColour(QWidget* control, const QColor& colour);
[[nodiscard]] QColor textColour(const QWidget* control);
[[nodiscard]] QColor backColour(const QWidget* control);

// A thin sunken border around a label or frame.
void setSingleBorder(QFrame* control);

} // namespace ui
