// SPDX-License-Identifier: GPL-3.0-or-later
// Deleting a run or a profile: RecordWriter::deleteRun, RecordWriter::deleteProfile.
#include "record/strokeletters.h"
#include "record/writer.h"

#include <QSqlQuery>
#include <QVariant>

#include <map>

namespace record {

namespace {

    // What a stored stroke added to the summaries. A key practice stroke written before the
    // record kept its letters has them in its texts.
    Stroke summedStroke(const QSqlQuery& query, std::optional<chords::KeyMode> hands)
    {
        Stroke stroke;
        stroke.right = query.value(1).toBool();
        stroke.missed = query.value(2).toBool();
        stroke.reactionMs = query.value(3).isNull() ? -1 : query.value(3).toLongLong();
        stroke.spreadMs = query.value(4).isNull() ? -1 : query.value(4).toLongLong();
        stroke.overlap = query.value(5).toBool();
        const QString letters = query.value(6).toString();
        if (!letters.isEmpty() || !hands)
            stroke.letters = lettersFromText(letters);
        else
            stroke.letters = keyStrokeLetters(query.value(7).toString(), query.value(8).toString(),
                *hands, query.value(9).toString(), query.value(10).toString());
        return stroke;
    }

    QString localDay(const QDateTime& at) { return at.toLocalTime().date().toString(Qt::ISODate); }

} // namespace

bool RecordWriter::deleteRun(qint64 runId)
{
    if (writing(runId))
        return false;
    if (!begin())
        return false;
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral(
        "SELECT profile_id, window, started_at, active_ms, items, hands FROM runs WHERE id = ?"));
    query.addBindValue(runId);
    if (!exec(query))
        return rollback() && false;
    if (!query.next()) { // gone already
        (void)rollback();
        return true;
    }
    RunInfo run { query.value(0).toLongLong(), query.value(1).toString() };
    const QDateTime startedAt = QDateTime::fromString(query.value(2).toString(), Qt::ISODateWithMs);
    const qint64 activeMs = query.value(3).toLongLong();
    const qint64 items = query.value(4).toLongLong();
    const bool article = run.window == storedText(Window::Article);
    const std::optional<chords::KeyMode> hands
        = article ? std::nullopt : fromStoredText<chords::KeyMode>(query.value(5).toString());
    query.finish();

    // The summaries of a day were written by the batches of that day: each stroke is taken from
    // the day it was struck, the practice time from the days the run spanned. An article run's
    // characters are not kept stroke by stroke: they go from the day of its last stroke.
    std::map<QString, StrokeSums> days;
    StrokeSums letters;
    QString lastDay = localDay(startedAt);
    query.prepare(QStringLiteral("SELECT at_ms, right, missed, reaction_ms, spread_ms, overlap,"
                                 " letters, expected, typed, missing_keys, extra_keys"
                                 " FROM strokes WHERE run_id = ? ORDER BY seq"));
    query.addBindValue(runId);
    if (!exec(query))
        return rollback() && false;
    while (query.next()) {
        Stroke stroke = summedStroke(query, hands);
        stroke.itemsDone = !article && stroke.right && !stroke.missed;
        lastDay = localDay(startedAt.addMSecs(query.value(0).toLongLong()));
        days[lastDay].add(stroke);
        letters.add(stroke);
    }
    query.finish();
    if (article)
        days[lastDay].items += items;
    std::map<QString, qint64> practice;
    for (QDateTime at = startedAt, end = startedAt.addMSecs(activeMs); at < end;) {
        const QDateTime midnight(at.toLocalTime().date().addDays(1), QTime(0, 0));
        const QDateTime next = std::min(end, midnight.toUTC());
        practice[localDay(at)] += at.msecsTo(next);
        at = next;
    }
    for (const auto& [day, ms] : practice)
        days[day];

    SummaryRows rows = summaries(run);
    for (const auto& [day, sums] : days) {
        const auto spent = practice.find(day);
        if (!rows.takeDay(day, sums, spent == practice.end() ? 0 : spent->second))
            return rollback() && false;
    }
    if (!rows.takeLetters(letters))
        return rollback() && false;
    for (const QString& sql : { QStringLiteral("DELETE FROM strokes WHERE run_id = ?"),
             QStringLiteral("DELETE FROM runs WHERE id = ?") }) {
        query.prepare(sql);
        query.addBindValue(runId);
        if (!exec(query))
            return rollback() && false;
    }
    return commit();
}

bool RecordWriter::writingFor(qint64 profile) const
{
    for (const RunInfo& run : m_runs) {
        if (run.profile == profile && !run.deleted)
            return true;
    }
    return false;
}

bool RecordWriter::deleteProfile(qint64 id)
{
    if (writingFor(id))
        return false;
    if (!begin())
        return false;
    QSqlQuery query(m_connection->db());
    for (const QString& sql : {
             QStringLiteral("DELETE FROM strokes WHERE run_id IN"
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
        query.addBindValue(sql.contains(QStringLiteral("value = ?")) ? QVariant(QString::number(id))
                                                                     : QVariant(id));
        if (!exec(query))
            return rollback() && false;
    }
    return commit() && currentProfile().has_value();
}

} // namespace record
