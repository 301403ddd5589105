#pragma once

#include "record/keyboardchecks.h"
#include "record/recordfile.h"
#include "record/records.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSqlQuery>

#include <memory>
#include <optional>

namespace record {

struct Profile {
    qint64 id = 0;
    QString name;
    friend bool operator==(const Profile&, const Profile&) = default;
};

// The writes of the record, on one connection of the thread that makes it. Each write is one
// transaction; a failed write leaves the file as it was before it, and says why in lastError().
class RecordWriter {
public:
    RecordWriter(const QString& path, const platform::WallClock& clock);

    [[nodiscard]] Opening open();
    // The file was found damaged after it was opened: it is set aside and a new one made
    // (renewDamagedRecord); the runs begun in it are forgotten.
    [[nodiscard]] Opening renew();
    [[nodiscard]] const QSqlError& lastError() const { return m_error; }

    // The profile that new runs belong to; the first profile is made without asking.
    [[nodiscard]] std::optional<qint64> currentProfile();
    [[nodiscard]] std::optional<QList<Profile>> profiles();
    [[nodiscard]] bool setCurrentProfile(qint64 id);
    // The new profile's id, or nothing (a name taken already fails). Names are kept as
    // profileName (record/profilename.h) makes them: one line, printable, bounded.
    [[nodiscard]] std::optional<qint64> addProfile(const QString& name);
    [[nodiscard]] bool renameProfile(qint64 id, const QString& name);

    // A run starts: its id, or nothing.
    [[nodiscard]] std::optional<qint64> insertRun(
        qint64 profile, const RunStart& run, const QDateTime& startedAt);
    // Strokes of a run, numbered on from `firstSeq`, with the summaries they change; `elapsedMs`
    // is the run's time so far, of which the part not yet counted is practice time today.
    [[nodiscard]] bool appendStrokes(
        qint64 runId, int firstSeq, const QList<Stroke>& strokes, qint64 elapsedMs);
    // The run's end: its figures, and the end of its practice time.
    [[nodiscard]] bool finishRun(qint64 runId, const RunEnd& end, qint64 elapsedMs);

    // A keyboard check that ended, with every combination held, in one transaction; its id, or
    // nothing. In record/keyboardchecks.cpp.
    [[nodiscard]] std::optional<qint64> insertKeyboardCheck(
        qint64 profile, const QDateTime& checkedAt, const QList<CheckedCombination>& combinations);

private:
    struct RunInfo {
        qint64 profile = 0;
        QString window;
        qint64 countedMs = 0;
    };

    [[nodiscard]] bool exec(QSqlQuery& query);
    [[nodiscard]] bool begin();
    [[nodiscard]] bool commit();
    [[nodiscard]] bool rollback();
    [[nodiscard]] bool addPracticeTime(qint64 runId, RunInfo& run, qint64 elapsedMs);
    [[nodiscard]] QString today() const;
    [[nodiscard]] QString timestamp(const QDateTime& at) const;

    QString m_path;
    const platform::WallClock& m_clock;
    std::unique_ptr<RecordConnection> m_connection;
    QSqlError m_error;
    QHash<qint64, RunInfo> m_runs;
};

// A time as the record writes it: ISO 8601 in UTC with milliseconds ("2026-03-02T09:00:00.000Z").
[[nodiscard]] QString isoUtc(const QDateTime& at);

} // namespace record
