// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/window/panelcontrols.h"

#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace keypractice {

// Only the Window role changes, so every other palette colour is inherited as before.
void setPanelColour(QWidget* panel, const QColor& colour)
{
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    // Without auto-fill the widget would not paint its Window colour, and whatever lies beneath
    // would show through.
    panel->setAutoFillBackground(true);
}

bool writesOnPanel(const QWidget* control)
{
    // QPushButton derives from QAbstractButton, so it must be excluded before the wider test. A
    // QCheckBox gives true; a QPushButton or QLineEdit gives false.
    if (qobject_cast<const QPushButton*>(control))
        return false;
    return qobject_cast<const QLabel*>(control) || qobject_cast<const QGroupBox*>(control)
        || qobject_cast<const QAbstractButton*>(control);
}

QString indexedName(const char* name, int index)
{
    // For example, indexedName("ShpPos", 2) gives "ShpPos(2)".
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QWidget* placeControl(QWidget* control, const QString& name, const QFont& font, const QRect& twips)
{
    control->setObjectName(name);
    ui::setDesignFont(control, font);
    if (writesOnPanel(control))
        ui::setTextColour(control, Qt::black);
    else
        ui::setPaletteText(control);
    ui::placeTwips(control, twips.x(), twips.y(), twips.width(), twips.height());
    return control;
}

// Only the left edge varies between frames; the top (240) and the size (2055 x 2655) are fixed.
QGroupBox* addSettingsFrame(
    QWidget* panel, const char* name, const QString& caption, int left, const QColor& captionColour)
{
    auto* frame = new QGroupBox(caption, panel);
    frame->setObjectName(QLatin1String(name));
    ui::setDesignFont(frame, ui::songti(12));
    ui::setTextColour(frame, captionColour);
    ui::placeTwips(frame, left, 240, 2055, 2655);
    return frame;
}

} // namespace keypractice
