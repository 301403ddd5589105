#pragma once

#include "platform/randomsource.h"
#include "platform/tickcounter.h"
#include "ui/dialogs.h"

#include <QString>

namespace ui {

// What a window needs from outside itself: dialogs, the tick counter, the random source and the
// program folder. Programs pass the real ones; tests pass scripted ones.
struct Environment {
    platform::Dialogs* dialogs = nullptr;
    const platform::TickCounter* ticks = nullptr;
    platform::RandomSource* random = nullptr;
    QString programFolder;

    // The running program's: modal dialogs, the system tick counter, a time-seeded random source
    // and the folder of the program file.
    [[nodiscard]] static Environment system();
};

} // namespace ui
