// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The folder of the files the programs keep for the learner, beyond the program folder:
// $XDG_DATA_HOME/chordlet, or ~/.local/share/chordlet where XDG_DATA_HOME is not set (or is not an
// absolute path, which the XDG rules say to ignore). It may not exist yet.
[[nodiscard]] QString learnerDataFolder();

// The file of the learner's settings: $XDG_CONFIG_HOME/chordlet/chordlet.ini, by the same rule
// falling back to ~/.config.
[[nodiscard]] QString learnerSettingsFile();

// The folder of the shipped data below an install prefix. It is not share/chordlet: with the
// prefix ~/.local that is the learner's data folder, and an install would overwrite the tables the
// learner edited there. Under this name no install touches a file of the learner's folder.
inline constexpr QStringView ShippedFolderBelowPrefix = u"share/chordlet-data";

// Where both programs find their data, the one rule for it:
//   portable: the program folder holds the data folders (code/, voice/, …) and can be written:
//     everything is read and written there, as the build's bin/ folder has it;
//   installed: the data is shipped in share/chordlet-data beside the program's bin/ folder (found
//     from the program's own path, so a moved prefix still works). The files a learner may change,
//     the code tables (each shuangpin scheme's and the five-stroke one) and the practice text
//     folders, are copied into the learner's data folder and read and written there; a copy the
//     learner has not changed follows a newer shipped file (platform/learnercopies.h). The
//     articles and voices are read from the shipped folder unless the learner's folder has its own.
struct DataLayout {
    // Where the code tables (code/) and the practice text folders are read and written.
    QString learnerFolder;
    // Where the shipped data lies: the program folder when portable.
    QString shippedFolder;
    bool installed = false;
};

// The layout for a program in `programFolder` and a learner's data folder `learnerFolder`. A
// program folder that holds the data folders but cannot be written counts as installed, its data
// as shipped. Where neither the program folder nor share/chordlet-data holds them, the layout is
// portable, and the files that cannot be found are reported where they are read.
[[nodiscard]] DataLayout dataLayout(const QString& programFolder, const QString& learnerFolder);

// The running program's: dataLayout(programFolder(), learnerDataFolder()).
[[nodiscard]] DataLayout runningDataLayout();

// The data folders a learner may change, each below the learner's folder when installed.
[[nodiscard]] QStringList learnerDataNames();

// The layout to read after updateLearnerCopies (platform/learnercopies.h). When the learner's
// folder still lacks a code table that the shipped folder has (its copy could not be made: a
// read-only or full disk), the shipped folder itself, so that the programs read the shipped tables
// and practice texts; a save there is refused with the system's reason. Otherwise `layout` as it
// is.
[[nodiscard]] DataLayout readableLayout(const DataLayout& layout);

// What the learner is told when copies failed (LearnerCopies::failures): the first few reasons,
// and whether the shipped files are read instead (`readingShipped`). Empty when nothing failed.
[[nodiscard]] QString learnerCopyProblemText(const QStringList& failures, bool readingShipped);

// The folder whose data folder `name` ("voice", "Spellfile", …) is read: `learnerFolder` when it
// has its own `name` or `shippedFolder` is empty, else `shippedFolder`.
[[nodiscard]] QString dataFolderHolding(
    const QString& learnerFolder, const QString& shippedFolder, const QString& name);

} // namespace platform
