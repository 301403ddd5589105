#include "ui/controls.h"

#include <QFrame>
#include <QPalette>
#include <QWidget>

namespace ui {

void setTextColour(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    for (auto role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        palette.setColor(role, colour);
    control->setPalette(palette);
}

void setBackColour(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    for (auto role : { QPalette::Window, QPalette::Button, QPalette::Base })
        palette.setColor(role, colour);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

QColor textColour(const QWidget* control) { return control->palette().color(QPalette::WindowText); }

QColor backColour(const QWidget* control) { return control->palette().color(QPalette::Window); }

void setSingleBorder(QFrame* control)
{
    control->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    control->setLineWidth(1);
}

} // namespace ui
