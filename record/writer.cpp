#include "record/writer.h"

#include "platform/wallclock.h"
#include "record/profilename.h"

#include <QVariant>

#include <map>
#include <tuple>

namespace record {

namespace {

    // The name of the profile made for a learner who has not named one.
    const QString FirstProfileName = QStringLiteral("默认");

    QVariant orNull(qint64 value) { return value < 0 ? QVariant() : QVariant(value); }

    // Text for a NOT NULL column: an empty QString binds as NULL.
    QVariant text(const QString& value)
    {
        return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
    }

    // The summary rows that a batch of strokes changes, added up before they are written: a batch
    // of a thousand strokes touches a few dozen rows.
    using LetterKey = std::pair<QString, QString>; // hand, letter
    struct LetterSums {
        QString keys;
        qint64 strokes = 0, right = 0, reactionSum = 0, reactionCount = 0, spreadSum = 0,
               spreadCount = 0, missing = 0, extra = 0, overlap = 0;
    };
    using ConfusionKey = std::tuple<QString, QString, QString>; // hand, expected, typed

    struct BatchSums {
        qint64 strokes = 0, right = 0, items = 0;
        std::map<LetterKey, LetterSums> letters;
        std::map<ConfusionKey, qint64> confusions;

        explicit BatchSums(const QList<Stroke>& batch)
        {
            for (const Stroke& stroke : batch) {
                ++strokes;
                right += stroke.right;
                items += stroke.itemsDone;
                for (const HandLetter& hand : stroke.letters)
                    add(stroke, hand);
            }
        }

        void add(const Stroke& stroke, const HandLetter& hand)
        {
            if (hand.expected.isNull())
                return;
            LetterSums& sums = letters[{ storedText(hand.hand), QString(hand.expected) }];
            sums.keys = chords::keysText(hand.keys);
            ++sums.strokes;
            const bool typedRight = hand.typed == hand.expected;
            sums.right += typedRight;
            sums.missing += hand.missing;
            sums.extra += hand.extra;
            sums.overlap += stroke.overlap;
            if (stroke.reactionMs >= 0 && !stroke.missed) {
                sums.reactionSum += stroke.reactionMs;
                ++sums.reactionCount;
            }
            if (stroke.spreadMs >= 0) {
                sums.spreadSum += stroke.spreadMs;
                ++sums.spreadCount;
            }
            if (!typedRight && !hand.typed.isNull())
                ++confusions[{
                    storedText(hand.hand), QString(hand.expected), QString(hand.typed) }];
        }
    };

} // namespace

QString isoUtc(const QDateTime& at)
{
    return at.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

RecordWriter::RecordWriter(const QString& path, const platform::WallClock& clock)
    : m_path(path)
    , m_clock(clock)
{
}

Opening RecordWriter::open()
{
    m_connection = std::make_unique<RecordConnection>(m_path);
    return openRecord(m_connection, m_clock);
}

Opening RecordWriter::renew()
{
    m_runs.clear();
    return renewDamagedRecord(m_connection, m_clock);
}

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

bool RecordWriter::begin()
{
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral("BEGIN IMMEDIATE"));
    return exec(query);
}

bool RecordWriter::commit()
{
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral("COMMIT"));
    if (exec(query))
        return true;
    (void)rollback();
    return false;
}

bool RecordWriter::rollback()
{
    QSqlQuery query(m_connection->db());
    return query.exec(QStringLiteral("ROLLBACK"));
}

QString RecordWriter::today() const
{
    return m_clock.nowUtc().toLocalTime().date().toString(Qt::ISODate);
}

QString RecordWriter::timestamp(const QDateTime& at) const { return isoUtc(at); }

std::optional<qint64> RecordWriter::currentProfile()
{
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral("SELECT p.id FROM settings s JOIN profiles p"
                                 " ON p.id = CAST(s.value AS INTEGER)"
                                 " WHERE s.key = 'current_profile'"));
    if (!exec(query))
        return std::nullopt;
    if (query.next())
        return query.value(0).toLongLong();
    query.finish();
    // None chosen yet: the first profile, made now if there is none.
    query.prepare(QStringLiteral("SELECT id FROM profiles ORDER BY id LIMIT 1"));
    if (!exec(query))
        return std::nullopt;
    if (query.next()) {
        const qint64 id = query.value(0).toLongLong();
        query.finish();
        if (!setCurrentProfile(id))
            return std::nullopt;
        return id;
    }
    query.finish();
    const std::optional<qint64> first = addProfile(FirstProfileName);
    if (!first || !setCurrentProfile(*first))
        return std::nullopt;
    return first;
}

std::optional<QList<Profile>> RecordWriter::profiles()
{
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral("SELECT id, name FROM profiles ORDER BY id"));
    if (!exec(query))
        return std::nullopt;
    QList<Profile> all;
    while (query.next())
        all.append({ query.value(0).toLongLong(), profileName(query.value(1).toString()) });
    if (query.lastError().isValid()) {
        m_error = query.lastError();
        return std::nullopt;
    }
    return all;
}

bool RecordWriter::setCurrentProfile(qint64 id)
{
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral("INSERT INTO settings (key, value) VALUES ('current_profile', ?)"
                                 " ON CONFLICT (key) DO UPDATE SET value = excluded.value"));
    query.addBindValue(QString::number(id));
    return exec(query);
}

std::optional<qint64> RecordWriter::addProfile(const QString& name)
{
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral("INSERT INTO profiles (name, created_at) VALUES (?, ?)"));
    query.addBindValue(profileName(name));
    query.addBindValue(timestamp(m_clock.nowUtc()));
    if (!exec(query))
        return std::nullopt;
    return query.lastInsertId().toLongLong();
}

bool RecordWriter::renameProfile(qint64 id, const QString& name)
{
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral("UPDATE profiles SET name = ? WHERE id = ?"));
    query.addBindValue(profileName(name));
    query.addBindValue(id);
    return exec(query);
}

std::optional<qint64> RecordWriter::insertRun(
    qint64 profile, const RunStart& run, const QDateTime& startedAt)
{
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral(
        "INSERT INTO runs (profile_id, started_at, window, speed, hands, code_kind, source_kind,"
        " source, item_count) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant& value :
        { QVariant(profile), QVariant(timestamp(startedAt)), QVariant(storedText(run.window)),
            QVariant(run.speed), text(storedText(run.hands)), text(storedText(run.codeKind)),
            text(storedText(run.sourceKind)), text(run.source), QVariant(run.itemCount) })
        query.addBindValue(value);
    if (!exec(query))
        return std::nullopt;
    const qint64 id = query.lastInsertId().toLongLong();
    m_runs.insert(id, { profile, storedText(run.window), 0 });
    return id;
}

bool RecordWriter::addPracticeTime(qint64 runId, RunInfo& run, qint64 elapsedMs)
{
    const qint64 added = std::max<qint64>(0, elapsedMs - run.countedMs);
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral("UPDATE runs SET active_ms = ? WHERE id = ?"));
    query.addBindValue(std::max(elapsedMs, run.countedMs));
    query.addBindValue(runId);
    if (!exec(query))
        return false;
    query.prepare(QStringLiteral(
        "INSERT INTO daily (profile_id, day, window, practice_ms) VALUES (?, ?, ?, ?)"
        " ON CONFLICT DO UPDATE SET practice_ms = practice_ms + excluded.practice_ms"));
    for (const QVariant& value :
        { QVariant(run.profile), QVariant(today()), QVariant(run.window), QVariant(added) })
        query.addBindValue(value);
    return exec(query);
}

bool RecordWriter::appendStrokes(
    qint64 runId, int firstSeq, const QList<Stroke>& strokes, qint64 elapsedMs)
{
    const auto found = m_runs.find(runId);
    if (found == m_runs.end())
        return false;
    RunInfo run = *found;
    if (!begin())
        return false;
    QSqlQuery insert(m_connection->db());
    insert.prepare(QStringLiteral(
        "INSERT INTO strokes (run_id, seq, at_ms, expected, typed, right, missed, keys,"
        " reaction_ms, spread_ms, overlap, missing_keys, extra_keys, intended)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    int seq = firstSeq;
    for (const Stroke& stroke : strokes) {
        insert.bindValue(0, runId);
        insert.bindValue(1, seq++);
        insert.bindValue(2, stroke.atMs);
        insert.bindValue(3, text(expectedText(stroke)));
        insert.bindValue(4, text(typedText(stroke)));
        insert.bindValue(5, int(stroke.right));
        insert.bindValue(6, int(stroke.missed));
        insert.bindValue(7, text(chords::keysText(stroke.keys)));
        insert.bindValue(8, orNull(stroke.reactionMs));
        insert.bindValue(9, orNull(stroke.spreadMs));
        insert.bindValue(10, int(stroke.overlap));
        insert.bindValue(11, text(chords::keysText(stroke.missingKeys)));
        insert.bindValue(12, text(chords::keysText(stroke.extraKeys)));
        insert.bindValue(13, text(chords::keysText(stroke.intended)));
        if (!exec(insert))
            return rollback() && false;
    }

    const BatchSums sums(strokes);
    QSqlQuery query(m_connection->db());
    query.prepare(
        QStringLiteral("INSERT INTO daily (profile_id, day, window, strokes, right, items) VALUES "
                       "(?, ?, ?, ?, ?, ?)"
                       " ON CONFLICT DO UPDATE SET strokes = strokes + excluded.strokes,"
                       " right = right + excluded.right, items = items + excluded.items"));
    for (const QVariant& value : { QVariant(run.profile), QVariant(today()), QVariant(run.window),
             QVariant(sums.strokes), QVariant(sums.right), QVariant(sums.items) })
        query.addBindValue(value);
    if (!exec(query))
        return rollback() && false;

    query.prepare(QStringLiteral(
        "INSERT INTO letters (profile_id, window, hand, letter, keys, strokes, right, reaction_sum,"
        " reaction_count, spread_sum, spread_count, missing, extra, overlap)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
        " ON CONFLICT DO UPDATE SET keys = excluded.keys, strokes = strokes + excluded.strokes,"
        " right = right + excluded.right, reaction_sum = reaction_sum + excluded.reaction_sum,"
        " reaction_count = reaction_count + excluded.reaction_count,"
        " spread_sum = spread_sum + excluded.spread_sum,"
        " spread_count = spread_count + excluded.spread_count,"
        " missing = missing + excluded.missing, extra = extra + excluded.extra,"
        " overlap = overlap + excluded.overlap"));
    for (const auto& [key, letter] : sums.letters) {
        int i = 0;
        for (const QVariant& value : { QVariant(run.profile), QVariant(run.window),
                 QVariant(key.first), QVariant(key.second), text(letter.keys),
                 QVariant(letter.strokes), QVariant(letter.right), QVariant(letter.reactionSum),
                 QVariant(letter.reactionCount), QVariant(letter.spreadSum),
                 QVariant(letter.spreadCount), QVariant(letter.missing), QVariant(letter.extra),
                 QVariant(letter.overlap) })
            query.bindValue(i++, value);
        if (!exec(query))
            return rollback() && false;
    }

    query.prepare(QStringLiteral(
        "INSERT INTO confusions (profile_id, window, hand, expected, typed, count)"
        " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET count = count + excluded.count"));
    for (const auto& [key, count] : sums.confusions) {
        const auto& [hand, expected, typed] = key;
        int i = 0;
        for (const QVariant& value : { QVariant(run.profile), QVariant(run.window), QVariant(hand),
                 QVariant(expected), QVariant(typed), QVariant(count) })
            query.bindValue(i++, value);
        if (!exec(query))
            return rollback() && false;
    }

    if (!addPracticeTime(runId, run, elapsedMs) || !commit())
        return rollback() && false;
    run.countedMs = std::max(run.countedMs, elapsedMs);
    *found = run;
    return true;
}

bool RecordWriter::finishRun(qint64 runId, const RunEnd& end, qint64 elapsedMs)
{
    const auto found = m_runs.find(runId);
    if (found == m_runs.end())
        return false;
    RunInfo run = *found;
    if (!begin())
        return false;
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral("UPDATE runs SET ended_at = ?, items = ?, right = ?,"
                                 " accuracy = ?, speed_shown = ?, finished = 1 WHERE id = ?"));
    for (const QVariant& value : { QVariant(timestamp(m_clock.nowUtc())), QVariant(end.items),
             QVariant(end.right), text(end.accuracy), text(end.speed), QVariant(runId) })
        query.addBindValue(value);
    if (!exec(query) || !addPracticeTime(runId, run, elapsedMs) || !commit())
        return rollback() && false;
    m_runs.erase(found);
    return true;
}

} // namespace record
