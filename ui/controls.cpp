// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls.h"

#include <QCheckBox>
#include <QFrame>
#include <QPalette>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

namespace ui {

namespace {

    // An option box or check box draws its indicator with the text and base roles: they keep
    // the style's own, so that the circle and its mark show on any panel colour.
    bool isOptionBox(const QWidget* control)
    {
        return qobject_cast<const QRadioButton*>(control)
            || qobject_cast<const QCheckBox*>(control);
    }

} // namespace

void setTextColour(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    const bool optionBox = isOptionBox(control);
    for (auto role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text }) {
        if (optionBox && role == QPalette::Text)
            continue;
        // The disabled group keeps the style's grey: a control that cannot be used looks so.
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
    }
    control->setPalette(palette);
}

void setBackColour(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    const bool optionBox = isOptionBox(control);
    for (auto role : { QPalette::Window, QPalette::Button, QPalette::Base }) {
        if (!(optionBox && role == QPalette::Base))
            palette.setColor(role, colour);
    }
    if (optionBox) {
        // Taken from the style, not from the panel the box stands on: a panel's colour as the
        // circle's would hide the mark of a box that is ticked and disabled.
        const QPalette own = control->style()->standardPalette();
        for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            for (auto role : { QPalette::Base, QPalette::Text })
                palette.setColor(group, role, own.color(group, role));
        }
        // The mark of a disabled box still says which option holds: half way from the enabled
        // mark to the circle, not the style's faint grey.
        const QColor mark = own.color(QPalette::Active, QPalette::Text);
        const QColor circle = own.color(QPalette::Disabled, QPalette::Base);
        palette.setColor(QPalette::Disabled, QPalette::Text,
            QColor((mark.red() + circle.red()) / 2, (mark.green() + circle.green()) / 2,
                (mark.blue() + circle.blue()) / 2));
    }
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

QColor textColour(const QWidget* control)
{
    return control->palette().color(QPalette::Active, QPalette::WindowText);
}

QColor backColour(const QWidget* control)
{
    return control->palette().color(QPalette::Active, QPalette::Window);
}

void setSingleBorder(QFrame* control)
{
    control->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    control->setLineWidth(1);
}

} // namespace ui
