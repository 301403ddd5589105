// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypractice/logic/itemchoice.h"
#include "keypractice/logic/rundisplay.h"

class QCheckBox;
class QPushButton;
class QSpinBox;
class QWidget;

namespace keypractice {

class PracticeRun;

// The coaching options in the free column at the left end of the settings panel: "和击提示" (a
// verdict on each stroke as a chord), the widest spread of keys struck together, "错后提示" (the
// keys of the item shown only after a wrong stroke), and "弱项练习" (items weighted toward the
// weakest strokes) with the time a stroke aims at.
class CoachControls {
public:
    CoachControls(QWidget* panel, PracticeRun& run, ItemChoice& items);

    void show(const RunDisplay& display);
    void showItems(const ItemsDisplay& display);

private:
    QCheckBox* m_verdictBox = nullptr;
    QSpinBox* m_togetherBox = nullptr;
    QCheckBox* m_hintAfterMistakeBox = nullptr;
    QPushButton* m_weakButton = nullptr;
    QSpinBox* m_targetBox = nullptr;
};

} // namespace keypractice
