// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/window/choicerow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace stats {

ChoiceRow::ChoiceRow(const QString& caption, const QList<Choice>& choices, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(new QLabel(caption, this));
    for (const Choice& choice : choices) {
        auto* option = new QRadioButton(choice.text, this);
        option->setObjectName(choice.objectName);
        // The index is the button's position, taken before it is appended, so the first choice is
        // 0.
        const int index = int(m_options.size());
        connect(option, &QRadioButton::toggled, this, [this, index](bool on) {
            if (on)
                emit chosenChanged(index);
        });
        layout->addWidget(option);
        m_options.append(option);
    }
    // The constructor emits chosenChanged(0) from here, but no outside receiver can be connected
    // yet.
    if (!m_options.isEmpty())
        m_options.front()->setChecked(true);
}

void ChoiceRow::choose(int index)
{
    // Blocking this widget's signals silences chosenChanged, while the buttons still toggle and
    // uncheck the previous one. The index must lie within the choices.
    const QSignalBlocker quiet(this);
    m_options[index]->setChecked(true);
}

} // namespace stats
