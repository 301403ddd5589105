// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/result.h"

#include <QString>
#include <QStringList>

namespace chordlet {

// What Chordlet is asked to do by its command line.
struct CommandLine {
    enum class Action {
        Practise, // the key practice window, as always
        ShowRecord, // --record: the statistics window of the practice record
        ExportRecord, // --export-record DIR: runs.csv, strokes.csv and keyboard_checks.csv into
                      // DIR, and no window
        ShowCourse, // --course: the course 双打入门 beside the key practice window
        PrintCoursePlan, // --course-plan: the course's plan on the standard output, no window
        ShowHelp, // --help: helpText() on the standard output, and no window
        ShowHelpAll, // --help-all: showHelpAll(), and no window
        ShowVersion, // --version: versionText() on the standard output, and no window
    };
    Action action = Action::Practise;
    QString exportFolder;
};

// `arguments` as the application object leaves them: the program's name first, Qt's own options
// (-platform, -style, …) taken out. A command line it does not understand fails, saying why.
[[nodiscard]] platform::Result<CommandLine> parseCommandLine(const QStringList& arguments);

// The text of --help, naming the program as the running application's first argument does (it
// needs the application object).
[[nodiscard]] QString helpText();

// Prints the help with Qt's own options and ends the program (it needs the application object).
[[noreturn]] void showHelpAll(const QStringList& arguments);

// The text of --version: "chordlet 0.1".
[[nodiscard]] QString versionText();

// Writes the learner's record as CSV into `folder` without opening a window: 0 when it did, else
// 1 with the reason on the error output.
[[nodiscard]] int exportRecordTo(const QString& folder);

// Prints the plan of the course for the learner's shuangpin scheme, one lesson a line (number,
// title, hands, new letters or syllables, goal; tab-separated), from the learner's tables where
// they are, else the shipped ones, without copying or writing anything: 0, or 1 with the reason
// on the error output when no lesson could be made.
[[nodiscard]] int printCoursePlan();

} // namespace chordlet
