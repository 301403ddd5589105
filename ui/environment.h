// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/randomsource.h"
#include "platform/tickcounter.h"
#include "ui/dialogs.h"

#include <QString>

namespace ui {

// What a window needs from outside itself: dialogs, the tick counter, the random source and the
// data folders. Programs pass the real ones; tests pass scripted ones. (The windows that record
// are given the practice record beside it.)
struct Environment {
    platform::Dialogs* dialogs = nullptr;
    const platform::TickCounter* ticks = nullptr;
    platform::RandomSource* random = nullptr;
    // Where the code tables (code/) and the practice text folders are read and written: the
    // program folder, or the learner's data folder when the programs are installed
    // (platform::DataLayout).
    QString dataFolder;
    // Where the learner's settings are kept; empty: they are not kept.
    QString settingsFile {};
    // Where the shipped articles and voices lie when dataFolder lacks its own; empty: in
    // dataFolder.
    QString shippedFolder {};
    // What the learner must be told about the data folders before the first window: the copies
    // that could not be made in the learner's folder and why; empty when all is well.
    QString dataFolderProblem {};
    // What the learner is told once after an upgrade: the files they changed that kept their
    // version where a newer one is shipped (platform::keptEditsText); empty otherwise.
    QString dataFolderNotice {};

    // The folder that `name`, a data folder such as "voice" or "Spellfile", is read from: its path
    // below dataFolder when that has its own, else below shippedFolder.
    [[nodiscard]] QString folderOf(const QString& name) const;

    // The running program's: modal dialogs, the system tick counter, a time-seeded random source
    // and the data folders of platform::runningDataLayout (the first call brings the learner's
    // copies up to date when installed, platform::updateLearnerCopies, and reads the shipped
    // files where a copy could not be made: platform::readableLayout).
    [[nodiscard]] static Environment system();
};

} // namespace ui
