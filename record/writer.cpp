// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/writer.h"

#include "platform/wallclock.h"
#include "record/internal/runfigures.h"
#include "record/internal/strokesums.h"
#include "record/profilename.h"
#include "record/strokeletters.h"

#include <QFileInfo>
#include <QVariant>

namespace record {

namespace {

    // The name of the profile made for a learner who has not named one.
    const QString FirstProfileName = QStringLiteral("默认");

    // Any negative value binds as NULL, so the column reads as having no value instead of a
    // negative time.
    QVariant orNull(qint64 value) { return value < 0 ? QVariant() : QVariant(value); }

    // Text for a NOT NULL column: an empty QString binds as NULL.
    QVariant text(const QString& value)
    {
        // QStringLiteral("") is empty but not null, so it binds as '' where a null QString would
        // bind as NULL.
        return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
    }

    QVariant orNull(const std::optional<double>& value)
    {
        return value ? QVariant(*value) : QVariant();
    }

    // The typed text that an article stroke stores: what it added to the input code.
    QString storedTyped(const StoredStroke& stroke)
    {
        // The first codeKept characters are input code carried over from before this stroke, so
        // only the rest is stored: "mxxo" with codeKept 2 stores "xo". Zero or a negative count
        // keeps the whole text.
        const QString typed = typedText(stroke);
        return stroke.codeKept > 0 ? typed.mid(stroke.codeKept) : typed;
    }

    // Unlike storedTyped, zero is stored here as 0; only a negative count becomes NULL.
    QVariant codeKept(const StoredStroke& stroke)
    {
        return stroke.codeKept < 0 ? QVariant() : QVariant(stroke.codeKept);
    }

} // namespace

// Converted to UTC first, so every stored time ends in Z and keeps milliseconds whatever the local
// zone.
QString isoUtc(const QDateTime& at)
{
    return at.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

// No connection exists until open() is called, and every member that reaches m_connection needs
// one.
RecordWriter::RecordWriter(const QString& path, const platform::WallClock& clock)
    : m_path(path)
    , m_clock(clock)
{
}

// Each call makes a fresh connection in place of the earlier one. openRecord is handed the pointer
// itself and reports how opening went.
Opening RecordWriter::open()
{
    m_connection = std::make_unique<RecordConnection>(m_path);
    return openRecord(m_connection, m_clock);
}

// The runs kept in memory are forgotten first. Strokes or endings for runs started before the
// renewal then fail instead of writing into the renewed record.
Opening RecordWriter::renew()
{
    m_runs.clear();
    return renewDamagedRecord(m_connection, m_clock);
}

bool RecordWriter::fileGone() const { return !QFileInfo::exists(m_path); }

// The runs in memory are dropped, as in renew(), because their rows were in the file that went.
Opening RecordWriter::remake()
{
    m_runs.clear();
    // The connection to the file that went is closed before a new one makes the file again.
    m_connection.reset();
    return open();
}

// Both failure paths keep the error in m_error, which failed() later turns into the reported
// failure.
bool RecordWriter::exec(QSqlQuery& query)
{
    // A statement that could not be prepared (a table missing) keeps SQLite's reason until it is
    // run, which would only say that its values do not fit it.
    if (query.lastError().isValid()) {
        m_error = query.lastError();
        return false;
    }
    if (query.exec())
        return true;
    m_error = query.lastError();
    return false;
}

// BEGIN IMMEDIATE takes SQLite's write lock at once, so a busy record fails here rather than
// partway through the writes.
bool RecordWriter::begin()
{
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral("BEGIN IMMEDIATE"));
    return exec(query);
}

// A failed commit is rolled back so that no transaction stays open for the next begin(). m_error
// keeps the commit's error because rollback() does not go through exec().
bool RecordWriter::commit()
{
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral("COMMIT"));
    if (exec(query))
        return true;
    (void)rollback();
    return false;
}

// Bypasses exec(), so its result never replaces the error that led to it.
bool RecordWriter::rollback()
{
    QSqlQuery query(m_connection->db());
    return query.exec(QStringLiteral("ROLLBACK"));
}

WriteFailure RecordWriter::failed() const { return writeFailure(m_error, m_path); }

WriteFailure RecordWriter::rolledBack()
{
    (void)rollback();
    return failed();
}

// The step reported its error in its own Written value, not in m_error, so the error is copied in
// before rolling back.
WriteFailure RecordWriter::rolledBack(const Written<>& step)
{
    m_error = step.failure().error;
    return rolledBack();
}

Written<> RecordWriter::done(bool written) const
{
    if (written)
        return {};
    return failed();
}

// The learner's local date, as yyyy-MM-dd, names the day a summary row adds to; stored timestamps
// stay in UTC.
QString RecordWriter::today() const
{
    return m_clock.nowUtc().toLocalTime().date().toString(Qt::ISODate);
}

QString RecordWriter::timestamp(const QDateTime& at) const { return isoUtc(at); }

// Three cases. If the setting names an existing profile, that one is returned. Otherwise the
// lowest id is chosen and returned. If there are no profiles at all, a new one named
// FirstProfileName is made and chosen.
Written<qint64> RecordWriter::currentProfile()
{
    QSqlQuery query(m_connection->db());
    // The join drops a setting that names a deleted profile, so that case falls through to the
    // first profile.
    query.prepare(QStringLiteral("SELECT p.id FROM settings s JOIN profiles p"
                                 " ON p.id = CAST(s.value AS INTEGER)"
                                 " WHERE s.key = 'current_profile'"));
    if (!exec(query))
        return failed();
    if (query.next())
        return query.value(0).toLongLong();
    // The statement is finished before it is prepared again, releasing its read.
    query.finish();
    // None chosen yet: the first profile, made now if there is none.
    query.prepare(QStringLiteral("SELECT id FROM profiles ORDER BY id LIMIT 1"));
    if (!exec(query))
        return failed();
    if (query.next()) {
        const qint64 id = query.value(0).toLongLong();
        query.finish();
        if (!setCurrentProfile(id))
            return failed();
        return id;
    }
    query.finish();
    const Written<qint64> first = addProfile(FirstProfileName);
    if (!first)
        return first;
    if (!setCurrentProfile(*first))
        return failed();
    return *first;
}

// next() also returns false on an error, so the error is checked after the loop; a short list is
// not taken as complete.
Written<QList<Profile>> RecordWriter::profiles()
{
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral("SELECT id, name FROM profiles ORDER BY id"));
    if (!exec(query))
        return failed();
    QList<Profile> all;
    while (query.next())
        all.append({ query.value(0).toLongLong(), profileName(query.value(1).toString()) });
    if (query.lastError().isValid()) {
        m_error = query.lastError();
        return failed();
    }
    return all;
}

// An insert-or-update on the key, so the first choice and every later change use one statement.
// The id is stored as text.
Written<> RecordWriter::setCurrentProfile(qint64 id)
{
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral("INSERT INTO settings (key, value) VALUES ('current_profile', ?)"
                                 " ON CONFLICT (key) DO UPDATE SET value = excluded.value"));
    query.addBindValue(QString::number(id));
    return done(exec(query));
}

// The name passes through profileName, as in renameProfile and when profiles() reads it back. The
// new row's id is the result.
Written<qint64> RecordWriter::addProfile(const QString& name)
{
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral("INSERT INTO profiles (name, created_at) VALUES (?, ?)"));
    query.addBindValue(profileName(name));
    query.addBindValue(timestamp(m_clock.nowUtc()));
    if (!exec(query))
        return failed();
    return query.lastInsertId().toLongLong();
}

Written<> RecordWriter::renameProfile(qint64 id, const QString& name)
{
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral("UPDATE profiles SET name = ? WHERE id = ?"));
    query.addBindValue(profileName(name));
    query.addBindValue(id);
    return done(exec(query));
}

// The run row and its open_runs row are written in one transaction, so a run is never stored
// without being marked open. The run enters m_runs only after the commit.
Written<qint64> RecordWriter::insertRun(
    qint64 profile, const RunStart& run, const QDateTime& startedAt)
{
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral(
        "INSERT INTO runs (profile_id, started_at, window, speed, hands, code_kind, scheme,"
        " source_kind, source, item_count) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant& value : { QVariant(profile), QVariant(timestamp(startedAt)),
             QVariant(storedText(run.window)), QVariant(run.speed), text(storedText(run.hands)),
             text(storedText(run.codeKind)), text(storedText(run.scheme)),
             text(storedText(run.sourceKind)), text(run.source), QVariant(run.itemCount) })
        query.addBindValue(value);
    if (!begin())
        return failed();
    if (!exec(query))
        return rolledBack();
    const qint64 id = query.lastInsertId().toLongLong();
    QSqlQuery open(m_connection->db());
    open.prepare(
        QStringLiteral("INSERT INTO open_runs (run_id, process, start_token) VALUES (?, ?, ?)"));
    for (const QVariant& value :
        { QVariant(id), QVariant(m_process.id), text(m_process.startToken) })
        open.addBindValue(value);
    if (!exec(open) || !commit())
        return rolledBack();
    m_runs.insert(id, { profile, storedText(run.window) });
    return id;
}

// The run is removed from memory first, so later appends and finishes for it fail whatever happens
// to the delete.
void RecordWriter::leaveRun(qint64 runId)
{
    m_runs.remove(runId);
    // Where this fails, the run reads as being practised until this program ends.
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral("DELETE FROM open_runs WHERE run_id = ?"));
    query.addBindValue(runId);
    (void)exec(query);
}

SummaryRows RecordWriter::summaries(const RunInfo& run)
{
    return { m_connection->db(), run.profile, run.window };
}

// Returns none when the statement failed, false when no row has this id (the run was deleted), and
// true otherwise. Accuracy comes from the run's stroke totals; the per-minute figure comes from
// the right items over activeMs.
std::optional<bool> RecordWriter::updateRun(
    qint64 runId, const RunInfo& run, qint64 elapsedMs, const RunProgress& progress)
{
    // Never below time already counted: with countedMs 6000 and elapsedMs 5500, 6000 is stored.
    const qint64 activeMs = std::max(elapsedMs, run.countedMs);
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral("UPDATE runs SET active_ms = ?, items = ?, right = ?,"
                                 " accuracy_percent = ?, per_minute = ? WHERE id = ?"));
    for (const QVariant& value : { QVariant(activeMs), QVariant(progress.items),
             QVariant(progress.right), orNull(accuracyOf(run.strokes, run.rightStrokes)),
             orNull(perMinuteOf(progress.right, activeMs)), QVariant(runId) })
        query.addBindValue(value);
    if (!exec(query))
        return std::nullopt;
    return query.numRowsAffected() == 1;
}

Written<> RecordWriter::appendStrokes(qint64 runId, int firstSeq,
    const QList<StoredStroke>& strokes, qint64 elapsedMs, const RunProgress& progress)
{
    const auto found = m_runs.find(runId);
    if (found == m_runs.end())
        return failed();
    // Worked on as a copy, and the totals are written back only after the commit, so a rolled-back
    // transaction leaves the remembered run as it was.
    RunInfo run = *found;
    // A run already found deleted takes no more strokes and reports success.
    if (run.deleted)
        return {};
    const StrokeSums sums(strokes);
    run.strokes += sums.strokes;
    run.rightStrokes += sums.right;
    if (!begin())
        return failed();
    const std::optional<bool> updated = updateRun(runId, run, elapsedMs, progress);
    if (!updated)
        return rolledBack();
    // No row matched, so the transaction is dropped and the remembered run marked, making later
    // appends return at once.
    if (!*updated) {
        (void)rollback();
        found->deleted = true; // deleted while it was being written: nothing more goes to it
        return {};
    }
    QSqlQuery insert(m_connection->db());
    insert.prepare(QStringLiteral(
        "INSERT INTO strokes (run_id, seq, at_ms, expected, typed, right, missed, keys,"
        " reaction_ms, spread_ms, overlap, missing_keys, extra_keys, intended, wait_ms,"
        " code_kept, letters) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Sequence numbers continue from firstSeq, one per stroke in list order.
    int seq = firstSeq;
    for (const StoredStroke& stroke : strokes) {
        // Values are bound by position on the one prepared statement and replaced for each stroke.
        insert.bindValue(0, runId);
        insert.bindValue(1, seq++);
        insert.bindValue(2, stroke.atMs);
        insert.bindValue(3, text(expectedText(stroke)));
        insert.bindValue(4, text(storedTyped(stroke)));
        insert.bindValue(5, int(stroke.right));
        insert.bindValue(6, int(stroke.missed));
        insert.bindValue(7, text(chords::keysText(stroke.keys)));
        insert.bindValue(8, orNull(stroke.reactionMs));
        insert.bindValue(9, orNull(stroke.spreadMs));
        insert.bindValue(10, int(stroke.overlap));
        insert.bindValue(11, text(chords::keysText(stroke.missingKeys)));
        insert.bindValue(12, text(chords::keysText(stroke.extraKeys)));
        insert.bindValue(13, text(chords::keysText(stroke.intended)));
        insert.bindValue(14, orNull(stroke.waitMs));
        insert.bindValue(15, codeKept(stroke));
        insert.bindValue(16, text(lettersText(stroke.letters)));
        if (!exec(insert))
            return rolledBack();
    }
    SummaryRows rows = summaries(run);
    // The day gets only the time since the last counted write: countedMs 4000 and elapsedMs 6500
    // add 2500 ms.
    if (const Written<> day = rows.addDay(today(), sums, elapsedMs - run.countedMs); !day)
        return rolledBack(day);
    if (const Written<> letters = rows.addLetters(sums); !letters)
        return rolledBack(letters);
    if (!commit())
        return rolledBack();
    // Kept as the larger of the two, matching the active_ms just written, so later appends do not
    // count the same time again.
    run.countedMs = std::max(run.countedMs, elapsedMs);
    *found = run;
    return {};
}

// The run leaves m_runs before anything is written, so even a failed finish cannot be repeated or
// followed by more strokes.
Written<> RecordWriter::finishRun(qint64 runId, const RunEnd& end, qint64 elapsedMs)
{
    const auto found = m_runs.find(runId);
    if (found == m_runs.end())
        return failed();
    const RunInfo run = *found;
    m_runs.erase(found);
    if (run.deleted)
        return {};
    if (!begin())
        return failed();
    const qint64 activeMs = std::max(elapsedMs, run.countedMs);
    // Figures supplied by the ending take precedence; otherwise they are worked out as in
    // updateRun.
    const std::optional<double> accuracy
        = end.accuracy ? end.accuracy : accuracyOf(run.strokes, run.rightStrokes);
    const std::optional<double> perMinute
        = end.perMinute ? end.perMinute : perMinuteOf(end.progress.right, activeMs);
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral(
        "UPDATE runs SET ended_at = ?, items = ?, right = ?, accuracy_percent = ?, per_minute = ?,"
        " completed = ?, finished = 1, active_ms = ? WHERE id = ?"));
    for (const QVariant& value : { QVariant(timestamp(m_clock.nowUtc())),
             QVariant(end.progress.items), QVariant(end.progress.right), orNull(accuracy),
             orNull(perMinute), QVariant(int(end.completed)), QVariant(activeMs), QVariant(runId) })
        query.addBindValue(value);
    if (!exec(query))
        return rolledBack();
    if (query.numRowsAffected() == 0) { // deleted while it was being written: nothing to end
        (void)rollback();
        return {};
    }
    // The run stops reading as open in the same transaction that ends it.
    QSqlQuery open(m_connection->db());
    open.prepare(QStringLiteral("DELETE FROM open_runs WHERE run_id = ?"));
    open.addBindValue(runId);
    if (!exec(open))
        return rolledBack();
    // Empty sums: the day gains only the time since the last append, and no strokes.
    if (const Written<> day = summaries(run).addDay(today(), {}, elapsedMs - run.countedMs); !day)
        return rolledBack(day);
    if (!commit())
        return rolledBack();
    return {};
}

} // namespace record
