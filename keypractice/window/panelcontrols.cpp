// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/window/panelcontrols.h"

#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QGroupBox>
#include <QPalette>

namespace keypractice {

void setPanelColour(QWidget* panel, const QColor& colour)
{
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
}

QString indexedName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QWidget* placeControl(QWidget* control, const QString& name, const QFont& font, const QRect& twips)
{
    control->setObjectName(name);
    control->setFont(font);
    ui::setTextColour(control, Qt::black);
    ui::placeTwips(control, twips.x(), twips.y(), twips.width(), twips.height());
    return control;
}

QGroupBox* addSettingsFrame(
    QWidget* panel, const char* name, const QString& caption, int left, const QColor& captionColour)
{
    auto* frame = new QGroupBox(caption, panel);
    frame->setObjectName(QLatin1String(name));
    frame->setFont(ui::songti(12));
    ui::setTextColour(frame, captionColour);
    ui::placeTwips(frame, left, 240, 2055, 2655);
    return frame;
}

} // namespace keypractice
