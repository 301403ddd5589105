// SPDX-License-Identifier: GPL-3.0-or-later
#include "keycheck/window/panellook.h"

#include "chords/window/keygeometry.h"
#include "ui/controls.h"
#include "ui/fonts.h"

#include <QLabel>
#include <QPushButton>

namespace keycheck {

QPushButton* panelButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(ui::songti(12));
    button->setMinimumWidth(120);
    ui::setBackColour(button, chords::KeyboardBack);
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

} // namespace keycheck
