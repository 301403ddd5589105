// SPDX-License-Identifier: GPL-3.0-or-later
#include "keycheck/window/panellook.h"

#include "chords/window/keygeometry.h"
#include "ui/controls.h"
#include "ui/fonts.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace keycheck {

QPushButton* panelButton(const char* name, const QString& caption, QWidget* parent)
{
    // The object name is what findChild looks up; the minimum width is 120.
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(ui::songti(12));
    button->setMinimumWidth(120);
    return button;
}

QLabel* panelText(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(ui::songti(12));
    label->setWordWrap(true);
    return label;
}

QFont keyNamesFont() { return QFont(QStringLiteral("DejaVu Sans"), 12); }

QColor readableOnPanel(const QColor& colour, const QWidget* panel)
{
    // Starting from the given colour, each pass adjusts it to stay readable on one background: the
    // Window, Base, AlternateBase and then Window again. Each pass starts from the previous
    // result. The last Window pass checks again against the panel itself, after the list
    // backgrounds may have shifted the colour.
    const QPalette& palette = panel->palette();
    QColor readable = colour;
    for (const QPalette::ColorRole ground :
        { QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Window })
        readable = ui::readableOn(readable, palette.color(ground));
    return readable;
}

} // namespace keycheck
