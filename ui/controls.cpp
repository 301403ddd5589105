#include "ui/controls.h"

#include <QCheckBox>
#include <QFrame>
#include <QPalette>
#include <QRadioButton>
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
