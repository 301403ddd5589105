#pragma once

#include "keypractice/logic/rundisplay.h"

class QCheckBox;
class QSpinBox;
class QWidget;

namespace keypractice {

class PracticeRun;

// The coaching options in the free column at the left end of the settings panel: "和击提示" (a
// verdict on each stroke as a chord), the widest spread of keys struck together, and "错后提示"
// (the keys of the item shown only after a wrong stroke).
class CoachControls {
public:
    CoachControls(QWidget* panel, PracticeRun& run);

    void show(const RunDisplay& display);

private:
    QCheckBox* m_ChkVerdict = nullptr;
    QSpinBox* m_spnTogether = nullptr;
    QCheckBox* m_ChkHintAfterMistake = nullptr;
};

} // namespace keypractice
