// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/prompts.h"
#include "platform/result.h"
#include "record/reader.h"
#include "record/session.h"
#include "stats/logic/runlist.h"
#include "stats/logic/statsdisplay.h"

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

namespace platform {
class WallClock;
}

namespace stats {

// What the statistics window does with the model's changes.
// What the statistics window is told: which parts of the display changed, and the messages of
// the profiles' changes and of the export.
class StatsListener : public platform::Prompts {
public:
    virtual void displayChanged(StatsParts parts) = 0;
};

// What is deleted, and the question the learner is asked first: nothing (id 0) when there is
// nothing to delete.
struct DeletionQuestion {
    qint64 id = 0; // the run's or the profile's
    QString text;
};

// What the statistics window "练习记录" shows of the practice record, read for it: the profiles
// (future runs belong to the current one), the practice window chosen (key practice or article),
// and for the profile and that window the progress over a span of days, the heat map of the
// letters, the weakest letters and the confusions; the profile's runs a page at a time with a
// run's strokes, its keyboard checks with a check's lost combinations; and the export. Everything
// is read from the summaries the record keeps and a page of runs at a time, so that a year of
// practice opens as fast as a week. It reads when made, again when told to refresh, whenever the
// session says the record changed (a run ended while the window is open), and when another
// program changed it (checkForChanges).
// A record the session cannot write but that can be read is shown all the same, read-only: its
// profiles cannot be changed then. A read that finds the file damaged has the session set it
// aside, and the new record is shown once it is made.
class StatsModel {
public:
    static constexpr int ConfusionsShown = 15;

    // `session` is the running program's record; `clock` says which day is today.
    StatsModel(record::RecordSession& session, const platform::WallClock& clock);
    ~StatsModel();
    StatsModel(const StatsModel&) = delete;
    StatsModel& operator=(const StatsModel&) = delete;

    void setListener(StatsListener* listener) { m_listener = listener; }
    [[nodiscard]] const StatsDisplay& display() const { return m_display; }

    // How often the model looks whether another program (a second Chordlet, its practice while
    // this one shows the record alone) changed the record.
    static constexpr int ChangeCheckMs = 2000;

    // One look: when the record changed since it was read, and not by a run of this program's
    // still under way (whose end the session tells), it is read again. The model's own timer
    // calls it; a test may call it.
    void checkForChanges();

    // Reads everything anew for the current profile: runs and checks ended since are shown, and
    // a record that has become unreadable says so. The choices stay: the practice window, the
    // span, the heat map's switches, the run and the check chosen while they are still there, and
    // as many runs as were read.
    void refresh();

    // The profile at `index` in the list becomes the current one, and is shown. A change the
    // record could not take is told (a warning), and the profiles are shown as the record has
    // them.
    void chooseProfile(int index);
    // A new profile, which becomes the current one. It fails when the name is refused, leaving
    // everything as it was for the learner to type another (the message is for the name's
    // dialog); a change the record could not take is told as chooseProfile's is.
    platform::Result<> addProfile(const QString& name);
    // A new name for the current profile, as addProfile; with no profile shown, nothing happens.
    platform::Result<> renameProfile(const QString& name);

    // The chosen run, and the current profile, with the question to ask before deleting them.
    [[nodiscard]] DeletionQuestion runDeletion() const;
    [[nodiscard]] DeletionQuestion profileDeletion();
    // Deletes the run or the profile (RecordSession::deleteRun, deleteProfile) and reads the record
    // again; when the session refuses, the result says why.
    record::DeleteResult deleteRun(qint64 runId);
    record::DeleteResult deleteProfile(qint64 id);

    void chooseWindow(record::Window window);
    void chooseSpan(Span span);
    void chooseHand(chords::Hand hand);
    void chooseMetric(HeatMetric metric);

    // The widest spread of keys struck together, as the learner has set it for the verdict line:
    // a stroke's keys further apart read "未齐按" in its table.
    void setTogetherMs(int milliseconds);

    // The next page of runs, where the list goes on.
    void readMoreRuns();
    // The strokes of the run at `row` of the list, the failed combinations of the check at `row`;
    // -1: none chosen.
    void chooseRun(int row);
    void chooseCheck(int row);

    // Where the next export starts looking: the folder of the last one.
    [[nodiscard]] const QString& exportFolder() const { return m_exportFolder; }
    // Writes the whole record, every profile, as CSV files into `folder` (record::exportRecord),
    // and tells where the files went (a notice) or why they did not (an error).
    void exportRecord(const QString& folder);

private:
    void open();
    // Tells the listener what the learner must know of a change that did not happen.
    void warn(const QString& text);
    // After a read: a file found damaged is for the session to set aside.
    void noticeDamage();
    // The run and the check chosen again after a new read, found by their ids, with the runs read
    // as far as `rows`.
    void chooseAgain(qint64 run, qint64 check, qsizetype rows);
    void showStrokes(int row);
    void showFailed(int row);
    // Everything shown for the current profile.
    void readEverything();
    void readProfiles();
    // What depends on the practice window: progress, heat map, weakest letters.
    void readWindowParts();
    void readProgress();
    void readRuns();
    void readChecks();
    void readCourse();
    // The pages, or why they cannot be shown when a read failed.
    void settle();
    void showProblem(const QString& text);
    [[nodiscard]] QString unreadableText() const;
    void changed(StatsParts parts);

    record::RecordSession& m_session;
    const platform::WallClock& m_clock;
    QMetaObject::Connection m_changes; // the session's word that the record changed
    QTimer m_changeCheck;
    std::optional<qint64> m_readVersion; // the reader's data version when it read
    bool m_readWithoutFile = false;
    StatsListener* m_listener = nullptr;
    std::unique_ptr<record::RecordReader> m_reader;
    bool m_readable = false; // the reader opened the record
    QList<record::Profile> m_profiles;
    qint64 m_profile = 0;
    QList<record::LetterSummary> m_letters; // for the heat map's switches
    RunList m_runs;
    QList<record::KeyboardCheckRow> m_checks;
    QString m_exportFolder;
    int m_togetherMs = chords::DefaultTogetherMs;
    StatsDisplay m_display;
};

} // namespace stats
