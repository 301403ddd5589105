// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/course.h"
#include "record/keyboardchecks.h"
#include "record/recordfile.h"
#include "record/records.h"

#include "platform/processidentity.h"
#include "platform/result.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSqlQuery>

#include <memory>
#include <optional>

namespace record {

struct SummaryRows;

struct Profile {
    qint64 id = 0;
    QString name;
    friend bool operator==(const Profile&, const Profile&) = default;
};

// The writes of the record, on one connection of the thread that makes it. Each write is one
// transaction; a failed write leaves the file as it was before it, and says why.
class RecordWriter {
public:
    // What a deletion did: a run being practised, here or by another program that still runs, is
    // not deleted.
    enum class Deletion { Done, InProgress };

    RecordWriter(const QString& path, const platform::WallClock& clock);

    [[nodiscard]] Opening open();
    // The file was found damaged after it was opened: it is set aside and a new one made
    // (renewDamagedRecord); the runs begun in it are forgotten.
    [[nodiscard]] Opening renew();
    // The file is no longer where it was opened (deleted with its folder, or moved away): what is
    // written would go to a file no later program finds.
    [[nodiscard]] bool fileGone() const;
    // Makes the record again at its place, with its folder, as open() does at first use; the runs
    // begun in the file that went are forgotten.
    [[nodiscard]] Opening remake();

    // The profile that new runs belong to; the first profile is made without asking.
    [[nodiscard]] Written<qint64> currentProfile();
    [[nodiscard]] Written<QList<Profile>> profiles();
    [[nodiscard]] Written<> setCurrentProfile(qint64 id);
    // The new profile's id, or nothing (a name taken already fails). Names are kept as
    // profileName (record/profilename.h) makes them: one line, printable, bounded.
    [[nodiscard]] Written<qint64> addProfile(const QString& name);
    [[nodiscard]] Written<> renameProfile(qint64 id, const QString& name);
    // A profile goes with its runs, their strokes, its keyboard checks and its summaries; when it
    // was the current one, the first left becomes current (or a new first profile is made).
    // In record/deletions.cpp.
    [[nodiscard]] Written<Deletion> deleteProfile(qint64 id);

    // A run starts: its id, never given before, or nothing. The run is kept as being practised by
    // this process until it ends or is left.
    [[nodiscard]] Written<qint64> insertRun(
        qint64 profile, const RunStart& run, const QDateTime& startedAt);
    // Strokes of a run, numbered on from `firstSeq`, with the summaries they change and how far
    // the run has come; `elapsedMs` is the run's time so far, of which the part not yet counted is
    // practice time today. A run deleted meanwhile takes nothing more (and that is no failure).
    [[nodiscard]] Written<> appendStrokes(qint64 runId, int firstSeq,
        const QList<StoredStroke>& strokes, qint64 elapsedMs, const RunProgress& progress = {});
    // The run's end: its figures, and the end of its practice time.
    [[nodiscard]] Written<> finishRun(qint64 runId, const RunEnd& end, qint64 elapsedMs);
    // The run stops without an end (its window closed): it stays as it was last written, and is
    // no longer being practised.
    void leaveRun(qint64 runId);
    // A run goes with its strokes, and what they added to the summaries is taken out again. A run
    // being practised is not deleted. In record/deletions.cpp.
    [[nodiscard]] Written<Deletion> deleteRun(qint64 runId);
    // Whether this writer still writes the run.
    [[nodiscard]] bool writing(qint64 runId) const
    {
        return m_runs.contains(runId) && !m_runs[runId].deleted;
    }
    // Whether this writer still writes a run of the profile.
    [[nodiscard]] bool writingFor(qint64 profile) const;

    // The connection, for reading what was just written (the report of a run) on the same thread.
    [[nodiscard]] QSqlDatabase& db() { return m_connection->db(); }

    // A keyboard check that ended, with every combination held, in one transaction that also
    // forgets the profile's stopped check; its id, or nothing. In record/keyboardchecks.cpp.
    [[nodiscard]] Written<qint64> insertKeyboardCheck(qint64 profile, const QDateTime& checkedAt,
        const QList<CheckedCombination>& combinations, CheckKind kind);
    // The progress of the profile's stopped check as progressText() gives it; an empty text
    // forgets it. Read back as it was kept, an empty text for none, or nothing when it cannot be
    // read.
    [[nodiscard]] Written<> keepCheckProgress(qint64 profile, const QString& progress);
    [[nodiscard]] Written<QString> checkProgress(qint64 profile);

    // The course of a profile: its progress, an attempt at a lesson with the letters it practised
    // (in one transaction), and the answer to the offer of the course. In record/course.cpp.
    [[nodiscard]] Written<CourseProgress> courseProgress(qint64 profile);
    [[nodiscard]] Written<> recordCourseAttempt(
        qint64 profile, const CourseAttempt& attempt, const QList<CourseLetter>& letters);
    [[nodiscard]] Written<> answerCourseOffer(qint64 profile, bool accepted);

private:
    struct RunInfo {
        qint64 profile = 0;
        QString window;
        qint64 countedMs = 0;
        // The run's strokes so far and the right ones, for its accuracy where the window shows
        // none.
        qint64 strokes = 0;
        qint64 rightStrokes = 0;
        bool deleted = false; // deleted by another program while this one wrote it
    };

    [[nodiscard]] bool exec(QSqlQuery& query);
    [[nodiscard]] bool begin();
    [[nodiscard]] bool commit();
    [[nodiscard]] bool rollback();
    // The run's row as it stands now: its time and its progress with the figures they give.
    // False when the row is gone (the run was deleted); none when the write failed.
    [[nodiscard]] std::optional<bool> updateRun(
        qint64 runId, const RunInfo& run, qint64 elapsedMs, const RunProgress& progress);
    [[nodiscard]] SummaryRows summaries(const RunInfo& run);
    // Whether a run that `condition` picks from the runs (r) is being practised by a process that
    // still runs, inside the caller's transaction; none when it cannot be read. In
    // record/deletions.cpp.
    [[nodiscard]] std::optional<bool> practisedNow(const QString& condition, qint64 value);
    // The failure of the write that failed last; rolled back first by rolledBack.
    [[nodiscard]] WriteFailure failed() const;
    [[nodiscard]] WriteFailure rolledBack();
    // The same for a step of the write that failed (a summary's rows).
    [[nodiscard]] WriteFailure rolledBack(const Written<>& step);
    [[nodiscard]] Written<> done(bool written) const;
    [[nodiscard]] QString today() const;
    [[nodiscard]] QString timestamp(const QDateTime& at) const;

    QString m_path;
    const platform::WallClock& m_clock;
    std::unique_ptr<RecordConnection> m_connection;
    QSqlError m_error;
    QHash<qint64, RunInfo> m_runs;
    const platform::ProcessIdentity m_process = platform::thisProcess();
};

// A time as the record writes it: ISO 8601 in UTC with milliseconds ("2026-03-02T09:00:00.000Z").
[[nodiscard]] QString isoUtc(const QDateTime& at);

} // namespace record
