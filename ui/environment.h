#pragma once

#include "platform/randomsource.h"
#include "platform/tickcounter.h"
#include "ui/dialogs.h"

#include <QString>

namespace record {
class RecordSession;
}

namespace ui {

// What a window needs from outside itself: dialogs, the tick counter, the random source, the
// program folder and the practice record. Programs pass the real ones; tests pass scripted ones.
struct Environment {
    platform::Dialogs* dialogs = nullptr;
    const platform::TickCounter* ticks = nullptr;
    platform::RandomSource* random = nullptr;
    QString programFolder;
    // Where the practice windows record their runs; none: nothing is recorded.
    record::RecordSession* record = nullptr;
    // Where the learner's settings are kept; empty: they are not kept.
    QString settingsFile {};

    // The running program's: modal dialogs, the system tick counter, a time-seeded random source
    // and the folder of the program file; the program sets the record it keeps.
    [[nodiscard]] static Environment system();
};

} // namespace ui
