// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/vocabulary.h"
#include "stats/logic/checktexts.h"
#include "stats/logic/heatdisplay.h"
#include "stats/logic/progressdisplay.h"
#include "stats/logic/runtexts.h"

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

namespace stats {

// The weakest letters tab: the letters from the weakest down (letterCells), beside the most
// frequent confusions (confusionCells).
struct WeakDisplay {
    QList<QStringList> letters;
    QList<bool> dimmed; // for each letter: struck too seldom to judge
    QList<QStringList> confusions;
};

// The runs tab: the runs read so far, the latest first (runCells), and the strokes of the run
// chosen in the list (strokeCells).
struct RunsDisplay {
    QString count; // the line above the list
    QList<QStringList> rows;
    bool more = false; // the list goes on beyond the rows read
    int chosen = -1; // the row whose strokes are shown; -1: none
    bool deletable = false; // a run is chosen, and the record can be written
    QString strokesTitle = ChooseRunText;
    QList<QStringList> strokes;
};

// The keyboard checks tab: the profile's checks, the latest first (checkCells), and the
// combinations of the check chosen that never arrived whole (failedCells).
struct ChecksDisplay {
    QString count; // the line above the list; in its place when there is no check
    bool listed = false; // whether the tables are shown
    QList<QStringList> rows;
    int chosen = -1; // the row whose failed combinations are shown; -1: none
    QString failedTitle = ChooseCheckText;
    QList<QStringList> failed;
};

// The course tab: how far the profile has come in the course 双打入门, the letters each hand
// knows, and the lessons tried with their best figures (courseLessonCells).
struct CourseDisplay {
    QString summary;
    QString leftLetters;
    QString rightLetters;
    QList<QStringList> lessons;
};

// What the statistics window shows.
struct StatsDisplay {
    // The record is open: the profiles and the choices are there. When not, the window shows
    // nothing but the problem.
    bool opened = false;
    // Why the record cannot be shown, in place of the pages; empty when it can.
    QString problem;
    bool exportEnabled = false;
    bool hintShown = false; // the profile has no run yet
    QStringList profiles; // their names, in the order of the list
    int currentProfile = -1; // the one whose practice is shown, an index into `profiles`
    // The profiles can be added, renamed, deleted and chosen: the record can be written. When
    // not, `readOnlyNote` says why, above the pages.
    bool profilesChangeable = false;
    bool profileDeletable = false; // changeable, and another profile would be left
    QString readOnlyNote;
    record::Window window = record::Window::KeyPractice; // the practice window shown
    ProgressDisplay progress;
    HeatDisplay heat;
    WeakDisplay weak;
    RunsDisplay runs;
    ChecksDisplay checks;
    CourseDisplay course;
};

// Which parts of the display changed, for the window to show them again.
enum class StatsPart : unsigned {
    Body
    = 1 << 0, // the pages or the problem in their place, the hint, the read-only note, the export
    Profiles = 1 << 1, // with whether they can be changed
    PracticeWindow = 1 << 2,
    Progress = 1 << 3,
    Heat = 1 << 4,
    Weak = 1 << 5,
    Runs = 1 << 6, // a new list of runs
    MoreRuns = 1 << 7, // rows after those of the list
    Strokes = 1 << 8, // with whether the run can be deleted
    Checks = 1 << 9, // a new list of checks
    Failed = 1 << 10,
    Course = 1 << 11,
};
Q_DECLARE_FLAGS(StatsParts, StatsPart)
Q_DECLARE_OPERATORS_FOR_FLAGS(StatsParts)

// Everything but the rows added to a list.
inline constexpr StatsParts EveryPart = StatsParts(StatsPart::Body) | StatsPart::Profiles
    | StatsPart::PracticeWindow | StatsPart::Progress | StatsPart::Heat | StatsPart::Weak
    | StatsPart::Runs | StatsPart::Strokes | StatsPart::Checks | StatsPart::Failed
    | StatsPart::Course;

} // namespace stats
