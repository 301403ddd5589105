#pragma once

#include "ui/core/randomsource.h"
#include "ui/core/tickcounter.h"
#include "ui/dialogs.h"

#include <QString>

namespace ui {

// What a window needs from outside itself: dialogs, the tick counter, the random source and the
// program folder. Programs pass the real ones; tests pass scripted ones.
struct Environment {
    Dialogs* dialogs = nullptr;
    const TickCounter* ticks = nullptr;
    RandomSource* random = nullptr;
    QString programFolder;

    // The running program's: modal dialogs, the system tick counter, a time-seeded random source
    // and the folder of the program file.
    [[nodiscard]] static Environment system();
};

} // namespace ui
