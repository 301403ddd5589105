// SPDX-License-Identifier: GPL-3.0-or-later
// Deleting a run or a profile: RecordWriter::deleteRun, RecordWriter::deleteProfile.
#include "record/internal/storedvalues.h"
#include "record/internal/strokesums.h"
#include "record/strokeletters.h"
#include "record/writer.h"

#include <QSqlQuery>
#include <QVariant>

#include <map>

namespace record {

namespace {

    // What a stored stroke added to the summaries. A key practice stroke written before the
    // record kept its letters has them in its texts.
    StoredStroke summedStroke(const QSqlQuery& query, std::optional<chords::KeyMode> hands)
    {
        // Columns are read by position from the stroke SELECT in deleteRun. The stored letters are
        // used when present or for an article run (`hands` empty). Otherwise they are worked out
        // from the expected, typed, missing and extra keys.
        StoredStroke stroke;
        stroke.right = query.value(1).toBool();
        stroke.missed = query.value(2).toBool();
        stroke.reactionMs = storedDuration(query.value(3));
        stroke.spreadMs = storedDuration(query.value(4));
        stroke.overlap = query.value(5).toBool();
        const QString letters = query.value(6).toString();
        if (!letters.isEmpty() || !hands)
            stroke.letters = lettersFromText(letters);
        else
            stroke.letters = keyStrokeLetters(query.value(7).toString(), query.value(8).toString(),
                *hands, query.value(9).toString(), query.value(10).toString());
        return stroke;
    }

    // Gives the local day as ISO text, the form that the BETWEEN below compares against daily's
    // days.
    QString localDay(const QDateTime& at) { return at.toLocalTime().date().toString(Qt::ISODate); }

    // The milliseconds of [from, to) that fall on the local day `day`.
    qint64 msOnDay(QDate day, const QDateTime& from, const QDateTime& to)
    {
        const QDateTime dayStart(day, QTime(0, 0));
        const QDateTime nextDay(day.addDays(1), QTime(0, 0));
        const QDateTime start = std::max(from, dayStart);
        const QDateTime end = std::min(to, nextDay);
        return start < end ? start.msecsTo(end) : 0;
    }

} // namespace

// `condition` is spliced into the SQL and must hold exactly one placeholder, bound to `value`.
// Returns true as soon as any matching open run belongs to a process still running. It gives
// nullopt on an error, with the error kept.
std::optional<bool> RecordWriter::practisedNow(const QString& condition, qint64 value)
{
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral("SELECT o.process, o.start_token FROM open_runs o"
                                 " JOIN runs r ON r.id = o.run_id WHERE %1")
                      .arg(condition));
    query.addBindValue(value);
    if (!exec(query))
        return std::nullopt;
    while (query.next()) {
        if (platform::stillRunning({ query.value(0).toLongLong(), query.value(1).toString() }))
            return true;
    }
    // Tells rows that ended early on an error from rows that ran out.
    if (query.lastError().isValid()) {
        m_error = query.lastError();
        return std::nullopt;
    }
    return false;
}

// A run this writer is itself writing, or one another running process still has open, is reported
// as InProgress and left alone.
Written<RecordWriter::Deletion> RecordWriter::deleteRun(qint64 runId)
{
    if (writing(runId))
        return Deletion::InProgress;
    if (!begin())
        return failed();
    // Inside the transaction, which no program can begin or end a run meanwhile.
    const std::optional<bool> practised = practisedNow(QStringLiteral("r.id = ?"), runId);
    if (!practised)
        return rolledBack();
    // The rollback's result is ignored, since nothing has been written.
    if (*practised) {
        (void)rollback();
        return Deletion::InProgress;
    }
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral(
        "SELECT profile_id, window, started_at, active_ms, items, hands FROM runs WHERE id = ?"));
    query.addBindValue(runId);
    if (!exec(query))
        return rolledBack();
    if (!query.next()) { // gone already
        (void)rollback();
        return Deletion::Done;
    }
    RunInfo run { query.value(0).toLongLong(), query.value(1).toString() };
    const QDateTime startedAt = QDateTime::fromString(query.value(2).toString(), Qt::ISODateWithMs);
    const qint64 activeMs = storedNumber(query.value(3), 0, MaxDurationMs);
    const qint64 items = storedCount(query.value(4));
    // An article run does not read `hands`, so summedStroke takes each stroke's stored letters.
    const bool article = run.window == storedText(Window::Article);
    const std::optional<chords::KeyMode> hands
        = article ? std::nullopt : fromStoredText<chords::KeyMode>(query.value(5).toString());
    query.finish();

    // The summaries of a day were written by the batches of that day: each stroke is taken from
    // the day it was struck, the practice time from the days the run spanned. An article run's
    // characters are not kept stroke by stroke: they go from the day of its last stroke.
    std::map<QString, StrokeSums> days;
    // Sums over every day of the run together, for takeLetters.
    StrokeSums letters;
    // Starts on the start day, so an article run with no strokes still takes its items from that
    // day.
    QString lastDay = localDay(startedAt);
    query.prepare(QStringLiteral("SELECT at_ms, right, missed, reaction_ms, spread_ms, overlap,"
                                 " letters, expected, typed, missing_keys, extra_keys"
                                 " FROM strokes WHERE run_id = ? ORDER BY seq"));
    query.addBindValue(runId);
    if (!exec(query))
        return rolledBack();
    while (query.next()) {
        StoredStroke stroke = summedStroke(query, hands);
        // Only a non-article stroke that was right and not missed counts as an item done.
        stroke.itemsDone = !article && stroke.right && !stroke.missed;
        // A stroke's day is the run's start plus its at_ms, in local time.
        lastDay = localDay(startedAt.addMSecs(storedDuration(query.value(0))));
        days[lastDay].add(stroke);
        letters.add(stroke);
    }
    query.finish();
    if (article)
        days[lastDay].items += items;
    // The practice time comes off the days the run spanned that have a row: a loop over the rows
    // there are, never over the days of its stored time.
    std::map<QString, qint64> practice;
    // The span is measured by active time from the start.
    const QDateTime endedAt = startedAt.addMSecs(activeMs);
    query.prepare(QStringLiteral("SELECT day FROM daily WHERE profile_id = ? AND window = ?"
                                 " AND day BETWEEN ? AND ?"));
    for (const QVariant& value : { QVariant(run.profile), QVariant(run.window),
             QVariant(localDay(startedAt)), QVariant(localDay(endedAt)) })
        query.addBindValue(value);
    // The values are bound whatever happens, but the query runs only when the start is valid and
    // some time is stored; otherwise no practice time is taken.
    if (startedAt.isValid() && activeMs > 0) {
        if (!exec(query))
            return rolledBack();
        while (query.next()) {
            const QString day = query.value(0).toString();
            practice[day] = msOnDay(QDate::fromString(day, Qt::ISODate), startedAt, endedAt);
            // This makes sure a day with practice time but no strokes still gets its own takeDay.
            days[day];
        }
        query.finish();
    }

    SummaryRows rows = summaries(run);
    for (const auto& [day, sums] : days) {
        // A day with strokes but no daily row in the span takes off 0 ms.
        const auto spent = practice.find(day);
        if (const Written<> taken
            = rows.takeDay(day, sums, spent == practice.end() ? 0 : spent->second);
            !taken)
            return rolledBack(taken);
    }
    if (const Written<> taken = rows.takeLetters(letters); !taken)
        return rolledBack(taken);
    // The strokes and open_runs rows go before the run row they refer to.
    for (const QString& sql : { QStringLiteral("DELETE FROM strokes WHERE run_id = ?"),
             QStringLiteral("DELETE FROM open_runs WHERE run_id = ?"),
             QStringLiteral("DELETE FROM runs WHERE id = ?") }) {
        query.prepare(sql);
        query.addBindValue(runId);
        if (!exec(query))
            return rolledBack();
    }
    if (!commit())
        return failed();
    return Deletion::Done;
}

// True while this writer holds a run of `profile` that is not marked deleted.
bool RecordWriter::writingFor(qint64 profile) const
{
    for (const RunInfo& run : m_runs) {
        if (run.profile == profile && !run.deleted)
            return true;
    }
    return false;
}

Written<RecordWriter::Deletion> RecordWriter::deleteProfile(qint64 id)
{
    if (writingFor(id))
        return Deletion::InProgress;
    if (!begin())
        return failed();
    const std::optional<bool> practised = practisedNow(QStringLiteral("r.profile_id = ?"), id);
    if (!practised)
        return rolledBack();
    if (*practised) {
        (void)rollback();
        return Deletion::InProgress;
    }
    QSqlQuery query(m_connection->db());
    // Dependent rows go before the rows they refer to, and the profile row goes last.
    for (const QString& sql : {
             QStringLiteral("DELETE FROM strokes WHERE run_id IN"
                            " (SELECT id FROM runs WHERE profile_id = ?)"),
             QStringLiteral("DELETE FROM open_runs WHERE run_id IN"
                            " (SELECT id FROM runs WHERE profile_id = ?)"),
             QStringLiteral("DELETE FROM runs WHERE profile_id = ?"),
             QStringLiteral("DELETE FROM keyboard_check_results WHERE check_id IN"
                            " (SELECT id FROM keyboard_checks WHERE profile_id = ?)"),
             QStringLiteral("DELETE FROM keyboard_checks WHERE profile_id = ?"),
             QStringLiteral("DELETE FROM daily WHERE profile_id = ?"),
             QStringLiteral("DELETE FROM letters WHERE profile_id = ?"),
             QStringLiteral("DELETE FROM confusions WHERE profile_id = ?"),
             QStringLiteral("DELETE FROM course_lessons WHERE profile_id = ?"),
             QStringLiteral("DELETE FROM course_letters WHERE profile_id = ?"),
             QStringLiteral("DELETE FROM course_offers WHERE profile_id = ?"),
             QStringLiteral("DELETE FROM settings WHERE key = 'current_profile' AND value = ?"),
             QStringLiteral("DELETE FROM profiles WHERE id = ?"),
         }) {
        query.prepare(sql);
        // Settings values are compared as text, so profile 7 is bound there as "7", and elsewhere
        // as the number 7.
        query.addBindValue(sql.contains(QStringLiteral("value = ?")) ? QVariant(QString::number(id))
                                                                     : QVariant(id));
        if (!exec(query))
            return rolledBack();
    }
    if (!commit())
        return failed();
    // Another profile becomes current, or a new first one is made.
    if (const Written<qint64> current = currentProfile(); !current)
        return current.failure();
    return Deletion::Done;
}

} // namespace record
