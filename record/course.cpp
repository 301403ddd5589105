// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/course.h"

#include "platform/wallclock.h"
#include "record/internal/schema.h"
#include "record/reader.h"
#include "record/vocabulary.h"
#include "record/writer.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace record {

namespace {

    // A NULL column reads as an invalid time, which the structs take as "not yet" (metAt,
    // knownAt). Text stored through isoUtc is parsed back with its milliseconds, and text that
    // does not parse also gives an invalid time.
    QDateTime timeOf(const QVariant& value)
    {
        return value.isNull() ? QDateTime()
                              : QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    }

    // This is the inverse of timeOf. An invalid time is stored as NULL rather than as text, so a
    // letter not known yet keeps a NULL known_at.
    QVariant storedTime(const QDateTime& at)
    {
        return at.isValid() ? QVariant(isoUtc(at)) : QVariant();
    }

    // A NULL figure reads as none, as for a lesson of no strokes; orNull below writes none back as
    // NULL.
    std::optional<double> orNone(const QVariant& value)
    {
        return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
    }

    QVariant orNull(const std::optional<double>& value)
    {
        return value ? QVariant(*value) : QVariant();
    }

    // A statement that could not be prepared keeps SQLite's reason, which running it would lose;
    // rows that end early on a page that cannot be read leave theirs.
    bool run(QSqlQuery& query) { return !query.lastError().isValid() && query.exec(); }
    // Call this once next() has returned false. It is true only when the rows ran out, not when
    // they ended early on an error.
    bool rowsEnded(const QSqlQuery& query) { return !query.lastError().isValid(); }

    int versionOf(QSqlDatabase& db)
    {
        QSqlQuery query(db);
        return query.exec(QStringLiteral("PRAGMA user_version")) && query.next()
            ? query.value(0).toInt()
            : 0;
    }

    // Rows come ordered by number and then by key, so lessons that share a number still come in a
    // fixed order. On failure, rows already appended stay in `progress`, and readCourseProgress
    // then drops the whole progress.
    bool readLessons(QSqlQuery& query, qint64 profile, CourseProgress& progress)
    {
        query.prepare(QStringLiteral(
            "SELECT lesson, number, title, attempts, met_at, best_accuracy, best_per_minute"
            " FROM course_lessons WHERE profile_id = ? ORDER BY number, lesson"));
        query.addBindValue(profile);
        if (!run(query))
            return false;
        while (query.next()) {
            progress.lessons.append({ query.value(0).toString(), query.value(1).toInt(),
                query.value(2).toString(), query.value(3).toInt(), timeOf(query.value(4)),
                orNone(query.value(5)), orNone(query.value(6)) });
        }
        return rowsEnded(query);
    }

    // Skips a row whose stored hand names no hand or whose letter is not exactly one character.
    // The figures of a kept row are brought into range: a box of 150 reads as 99, and a streak of
    // -3 as 0.
    bool readLetters(QSqlQuery& query, qint64 profile, CourseProgress& progress)
    {
        query.prepare(
            QStringLiteral("SELECT hand, letter, box, streak, strokes, right, last_at, due_at,"
                           " known_at FROM course_letters WHERE profile_id = ?"
                           " ORDER BY hand, letter"));
        query.addBindValue(profile);
        if (!run(query))
            return false;
        while (query.next()) {
            const auto hand = fromStoredText<chords::Hand>(query.value(0).toString());
            const QString letter = query.value(1).toString();
            if (!hand || letter.size() != 1)
                continue;
            CourseLetter row { *hand, letter[0], std::clamp(query.value(2).toInt(), 0, 99),
                std::max(0, query.value(3).toInt()),
                std::max<qint64>(0, query.value(4).toLongLong()),
                std::max<qint64>(0, query.value(5).toLongLong()), timeOf(query.value(6)),
                timeOf(query.value(7)), timeOf(query.value(8)) };
            progress.letters.append(row);
        }
        return rowsEnded(query);
    }

    // Only the first row is read. With no row, offerAccepted stays empty (never answered). Any
    // stored answer other than "accepted" reads as false.
    bool readOffer(QSqlQuery& query, qint64 profile, CourseProgress& progress)
    {
        query.prepare(QStringLiteral("SELECT answer FROM course_offers WHERE profile_id = ?"));
        query.addBindValue(profile);
        if (!run(query))
            return false;
        if (query.next())
            progress.offerAccepted = query.value(0).toString() == QStringLiteral("accepted");
        return rowsEnded(query);
    }

    // EXISTS gives one row of 0 or 1. If no row comes back, practised stays false.
    bool readPractised(QSqlQuery& query, qint64 profile, CourseProgress& progress)
    {
        query.prepare(QStringLiteral("SELECT EXISTS (SELECT 1 FROM runs WHERE profile_id = ?)"));
        query.addBindValue(profile);
        if (!run(query))
            return false;
        progress.practised = query.next() && query.value(0).toBool();
        return rowsEnded(query);
    }

} // namespace

// A linear search by key. The pointer points into `lessons` and holds only while that list is
// unchanged. It is nullptr for a lesson never attempted.
const CourseLesson* CourseProgress::lesson(const QString& key) const
{
    const auto found = std::find_if(lessons.cbegin(), lessons.cend(),
        [&key](const CourseLesson& lesson) { return lesson.key == key; });
    return found == lessons.cend() ? nullptr : &*found;
}

// The same search over `letters`, matching both hand and letter, since one letter has a row for
// each hand.
const CourseLetter* CourseProgress::letter(chords::Hand hand, QChar letter) const
{
    const auto found = std::find_if(letters.cbegin(), letters.cend(),
        [&](const CourseLetter& row) { return row.hand == hand && row.letter == letter; });
    return found == letters.cend() ? nullptr : &*found;
}

// Counts letters due before the next local midnight, so overdue letters count too. At 15:00, a
// letter due at 23:59 counts, and one due at 00:00 the next day does not.
int dueToday(const QList<CourseLetter>& letters, const QDateTime& now)
{
    const QDateTime dayEnds(now.toLocalTime().date().addDays(1), QTime(0, 0));
    return int(std::count_if(letters.cbegin(), letters.cend(),
        [&](const CourseLetter& letter) { return letter.due < dayEnds; }));
}

// `practised` is read before the version check, so a record from before the course still says
// whether the profile practised. Errors come from the one shared query, which holds the last
// failed statement.
CourseRead readCourseProgress(QSqlDatabase& db, qint64 profile)
{
    CourseProgress progress;
    QSqlQuery query(db);
    if (!readPractised(query, profile, progress))
        return { std::nullopt, query.lastError() };
    // A record older than CourseVersion gets no course queries; its progress carries only
    // `practised`.
    if (versionOf(db) < CourseVersion)
        return { progress, {} };
    // The reads short-circuit: the first failure stops the rest, and its error is the one
    // returned.
    if (!readLessons(query, profile, progress) || !readLetters(query, profile, progress)
        || !readOffer(query, profile, progress))
        return { std::nullopt, query.lastError() };
    return { progress, {} };
}

// On failure the error is kept in m_error before failed() is returned.
Written<CourseProgress> RecordWriter::courseProgress(qint64 profile)
{
    CourseRead read = readCourseProgress(m_connection->db(), profile);
    if (read.progress)
        return std::move(*read.progress);
    m_error = read.error;
    return failed();
}

// Runs as one transaction: the lesson row and the letters change together, or, after any failure,
// not at all.
Written<> RecordWriter::recordCourseAttempt(
    qint64 profile, const CourseAttempt& attempt, const QList<CourseLetter>& letters)
{
    if (!begin())
        return failed();
    QSqlQuery query(m_connection->db());
    // An attempt with an empty key writes only the letters. In the upsert, MAX over the two
    // COALESCEs ignores a missing side: stored 90 with new NULL gives MAX(90, 90) = 90; stored
    // NULL with new 85 gives 85; stored 90 with new 95 gives 95.
    if (!attempt.key.isEmpty()) {
        // The first time a goal is met stays; the best figures are the best of every attempt.
        query.prepare(QStringLiteral(
            "INSERT INTO course_lessons (profile_id, lesson, number, title, attempts, met_at,"
            " best_accuracy, best_per_minute) VALUES (?, ?, ?, ?, 1, ?, ?, ?)"
            " ON CONFLICT (profile_id, lesson) DO UPDATE SET number = excluded.number,"
            " title = excluded.title, attempts = attempts + 1,"
            " met_at = COALESCE(met_at, excluded.met_at),"
            " best_accuracy = MAX(COALESCE(best_accuracy, excluded.best_accuracy),"
            "   COALESCE(excluded.best_accuracy, best_accuracy)),"
            " best_per_minute = MAX(COALESCE(best_per_minute, excluded.best_per_minute),"
            "   COALESCE(excluded.best_per_minute, best_per_minute))"));
        query.addBindValue(profile);
        query.addBindValue(attempt.key);
        query.addBindValue(attempt.number);
        // A null title is bound as an empty string, not as NULL.
        query.addBindValue(attempt.title.isNull() ? QStringLiteral("") : attempt.title);
        // met_at gets the time only for a met attempt. NULL otherwise lets COALESCE keep any
        // earlier time.
        query.addBindValue(attempt.met ? QVariant(isoUtc(m_clock.nowUtc())) : QVariant());
        query.addBindValue(orNull(attempt.accuracy));
        query.addBindValue(orNull(attempt.perMinute));
        if (!exec(query))
            return rolledBack();
    }
    // The statement is prepared once and bound anew for each letter. A row that conflicts is
    // replaced whole, while stored letters absent from `letters` are left as they are.
    query.prepare(QStringLiteral(
        "INSERT OR REPLACE INTO course_letters (profile_id, hand, letter, box, streak, strokes,"
        " right, last_at, due_at, known_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const CourseLetter& letter : letters) {
        query.addBindValue(profile);
        query.addBindValue(storedText(letter.hand));
        query.addBindValue(QString(letter.letter));
        query.addBindValue(letter.box);
        query.addBindValue(letter.streak);
        query.addBindValue(letter.strokes);
        query.addBindValue(letter.right);
        // lastPractised and due are always written as text, while knownAt goes through storedTime
        // so that an unknown letter stores NULL.
        query.addBindValue(isoUtc(letter.lastPractised));
        query.addBindValue(isoUtc(letter.due));
        query.addBindValue(storedTime(letter.knownAt));
        if (!exec(query))
            return rolledBack();
    }
    return done(commit());
}

// Writes outside a transaction and replaces any earlier answer. readOffer reads "accepted" back as
// true and "declined" as false.
Written<> RecordWriter::answerCourseOffer(qint64 profile, bool accepted)
{
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO course_offers (profile_id, answer,"
                                 " answered_at) VALUES (?, ?, ?)"));
    query.addBindValue(profile);
    query.addBindValue(accepted ? QStringLiteral("accepted") : QStringLiteral("declined"));
    query.addBindValue(isoUtc(m_clock.nowUtc()));
    return done(exec(query));
}

// A reader over an empty record answers with an empty progress without querying. On failure the
// error is handed to failed() and nullopt is returned.
std::optional<CourseProgress> RecordReader::courseProgress(qint64 profile)
{
    if (m_empty)
        return CourseProgress {};
    CourseRead read = readCourseProgress(m_connection->db(), profile);
    if (!read.progress)
        failed(read.error);
    return read.progress;
}

} // namespace record
