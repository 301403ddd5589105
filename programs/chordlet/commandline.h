#pragma once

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
        Refuse, // a command line it does not understand: `error` says why
    };
    Action action = Action::Practise;
    QString exportFolder;
    QString error;
};

// `arguments` as the program got them, the program's name first.
[[nodiscard]] CommandLine parseCommandLine(const QStringList& arguments);

// Writes the learner's record as CSV into `folder` without opening a window: 0 when it did, else
// 1 with the reason on the error output.
[[nodiscard]] int exportRecordTo(const QString& folder);

} // namespace chordlet
