// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QPalette>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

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

void setSurfaceColours(QWidget* surface, const QColor& back, const QColor& text)
{
    QPalette palette = surface->palette();
    palette.setColor(QPalette::Window, back);
    for (auto group : { QPalette::Active, QPalette::Inactive })
        palette.setColor(group, QPalette::WindowText, text);
    surface->setPalette(palette);
    surface->setAutoFillBackground(true);
}

void setPaletteText(QWidget* control)
{
    const QPalette application = QApplication::palette(control);
    QPalette palette = control->palette();
    for (auto group : { QPalette::Active, QPalette::Inactive }) {
        for (auto role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
            palette.setColor(group, role, application.color(group, role));
    }
    control->setPalette(palette);
}

QColor designWindowColour() { return QColor(0xef, 0xef, 0xef); }

namespace {

    double channel(int value)
    {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }

    double luminance(const QColor& colour)
    {
        return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green())
            + 0.0722 * channel(colour.blue());
    }

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& colour, const QColor& ground, double ratio)
{
    const QColor toward = luminance(ground) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    for (int step = 0; step <= 20; ++step) {
        const double part = step / 20.0;
        const QColor shade(int(std::lround(colour.red() + (toward.red() - colour.red()) * part)),
            int(std::lround(colour.green() + (toward.green() - colour.green()) * part)),
            int(std::lround(colour.blue() + (toward.blue() - colour.blue()) * part)));
        if (contrastRatio(shade, ground) >= ratio)
            return shade;
    }
    return toward;
}

bool isDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

void chainTabOrder(const QList<QWidget*>& controls)
{
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void setSingleBorder(QFrame* control)
{
    control->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    control->setLineWidth(1);
}

} // namespace ui
