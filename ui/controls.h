// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/rgb.h"

#include <QColor>
#include <QList>

class QFrame;
class QPalette;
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

// A surface whose own writing (labels, the captions of frames, option and check boxes) is `text`
// on `back`, whatever the desktop's palette; the controls on it with a surface of their own (text
// boxes, lists, drop-downs, buttons) keep the palette's text on the palette's surface.
void setSurfaceColours(QWidget* surface, const QColor& back, const QColor& text);

// A control with a surface of its own (a text box, a list, a drop-down, a plain button) standing
// in a frame whose caption has a colour of the design: it writes in the palette's text colours
// again, not in the caption's, which it would take from the frame.
void setPaletteText(QWidget* control);

// The light window colour of the style, on which the described windows that take the system's
// colours were designed: kept under their writing in a dark palette too.
[[nodiscard]] QColor designWindowColour();

// WCAG 2's contrast of two colours: the lighter's relative luminance to the darker's, each plus
// 0.05 (1 for equal colours, 21 for black on white). Writing is readable from 4.5.
[[nodiscard]] double contrastRatio(const QColor& a, const QColor& b);

// `colour`, or the nearest shade of it toward black or white that is readable on `ground`: a
// colour that says something (green for a sound keyboard, red for a fault) on any palette.
[[nodiscard]] QColor readableOn(const QColor& colour, const QColor& ground, double ratio = 4.5);

// Whether the palette's windows are dark (a dark desktop theme).
[[nodiscard]] bool isDark(const QPalette& palette);

// The order in which Tab goes through `controls`, first to last.
void chainTabOrder(const QList<QWidget*>& controls);

// A thin sunken border around a label or frame.
void setSingleBorder(QFrame* control);

} // namespace ui
