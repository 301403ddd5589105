// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/rgb.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QGroupBox;
class QWidget;

// Helpers that build the controls of the key practice window the way its panels are designed:
// named as the system names them, in a design font, placed in twips.
namespace keypractice {

// The background of a panel or frame: only what it shows of itself, so that the text boxes, lists
// and plain buttons on it keep their usual colours.
void setPanelColour(QWidget* panel, const QColor& colour);

// Whether `control` writes its text on the panel it stands on rather than on a surface of its own.
[[nodiscard]] bool writesOnPanel(const QWidget* control);

// The name of a control of a control array: "OptKeyPos(0)".
[[nodiscard]] QString indexedName(const char* name, int index);

// Names `control`, gives it `font`, and places it at `twips` inside its parent. What it writes on
// the panel itself (a label, a frame's caption, the caption of an option or check box) is the
// design's black, whatever the desktop's palette; a control with a surface of its own (a text box,
// a list, a drop-down, a plain button) keeps the palette's text on the palette's surface.
QWidget* placeControl(QWidget* control, const QString& name, const QFont& font, const QRect& twips);

template <typename Control>
Control* place(Control* control, const QString& name, const QFont& font, const QRect& twips)
{
    placeControl(control, name, font, twips);
    return control;
}

// A frame of the settings panel: caption in "宋体" 12 of the given colour, 2055 x 2655 twips at
// `left`, 240.
[[nodiscard]] QGroupBox* addSettingsFrame(QWidget* panel, const char* name, const QString& caption,
    int left, const QColor& captionColour);

} // namespace keypractice
