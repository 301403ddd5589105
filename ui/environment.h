// SPDX-License-Identifier: GPL-3.0-or-later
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
// data folders and the practice record. Programs pass the real ones; tests pass scripted ones.
struct Environment {
    platform::Dialogs* dialogs = nullptr;
    const platform::TickCounter* ticks = nullptr;
    platform::RandomSource* random = nullptr;
    // Where the code tables (code/) and the practice text folders are read and written: the
    // program folder, or the learner's data folder when the programs are installed
    // (platform::DataLayout).
    QString dataFolder;
    // Where the practice windows record their runs; none: nothing is recorded.
    record::RecordSession* record = nullptr;
    // Where the learner's settings are kept; empty: they are not kept.
    QString settingsFile {};
    // Where the shipped articles and voices lie when dataFolder lacks its own; empty: in
    // dataFolder.
    QString shippedFolder {};
    // What the learner must be told about the data folders before the first window: the copies
    // that could not be made in the learner's folder and why; empty when all is well.
    QString dataFolderProblem {};

    // The folder that `name`, a data folder such as "voice" or "Spellfile", is read from: its path
    // below dataFolder when that has its own, else below shippedFolder.
    [[nodiscard]] QString folderOf(const QString& name) const;

    // The running program's: modal dialogs, the system tick counter, a time-seeded random source
    // and the data folders of platform::runningDataLayout (the first call copies the learner's
    // missing files when installed, and reads the shipped ones where that failed:
    // platform::readableLayout); the program sets the record it keeps.
    [[nodiscard]] static Environment system();
};

} // namespace ui
