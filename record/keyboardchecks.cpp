// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/keyboardchecks.h"

#include "record/internal/schema.h"
#include "record/reader.h"
#include "record/writer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace record {

namespace {

    // Text for a NOT NULL column: the keys text of no keys is a null QString, which binds as NULL.
    QVariant text(const QString& value)
    {
        return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
    }

    int recordVersion(QSqlDatabase& db)
    {
        QSqlQuery query(db);
        return query.exec(QStringLiteral("PRAGMA user_version")) && query.next()
            ? query.value(0).toInt()
            : 0;
    }

    // An invalid QDateTime when the text is not ISO 8601 with milliseconds.
    QDateTime parseTime(const QVariant& value)
    {
        return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    }

    // The columns of a check, then those of one of its combinations, as the queries below read
    // them. A record of version 1, not yet brought up to date by a session, has no checks; one
    // of version 2 keeps no kinds and no skips, and reads as quick checks whose combinations that
    // did not arrive were lost.
    struct Columns {
        // check and result are the select lists for the two tables. CheckCount is the number of
        // items in check, so in the joined query the result columns start at index 7.
        QString check;
        QString result;
        static constexpr int CheckCount = 7;
    };
    // Below CheckStatesVersion the absent columns are replaced by the constants 0 and 'quick', so
    // every version yields the same number and order of columns.
    Columns columns(int version)
    {
        const bool states = version >= CheckStatesVersion;
        return { QStringLiteral("c.id, p.name, c.checked_at, c.combinations, c.failed, %1")
                     .arg(states ? QStringLiteral("c.skipped, c.kind")
                                 : QStringLiteral("0, 'quick'")),
            QStringLiteral("r.seq, r.keys, r.reported, r.arrived, %1")
                .arg(states ? QStringLiteral("r.skipped") : QStringLiteral("0")) };
    }

    // Field order follows the check select list. A kind text that fromStoredText does not know
    // reads as a quick check.
    KeyboardCheckRow checkRow(const QSqlQuery& query)
    {
        return { query.value(0).toLongLong(), query.value(1).toString(), parseTime(query.value(2)),
            query.value(3).toInt(), query.value(4).toInt(), query.value(5).toInt(),
            fromStoredText<CheckKind>(query.value(6).toString()).value_or(CheckKind::Quick) };
    }

    // first is 0 when results are read alone, and Columns::CheckCount when they follow a check's
    // columns in a join.
    CheckResultRow resultRow(const QSqlQuery& query, int first)
    {
        return { query.value(first).toInt(), query.value(first + 1).toString(),
            query.value(first + 2).toString(), query.value(first + 3).toBool(),
            query.value(first + 4).toBool() };
    }

    // The settings row that keeps a profile's stopped check.
    QString progressKey(qint64 profile)
    {
        // Example: profile 7 gives the key "keyboard_check_progress/7".
        return QStringLiteral("keyboard_check_progress/%1").arg(profile);
    }

} // namespace

// The stored failed count is the number of lost combinations; skipped ones are counted apart.
int failedCount(const QList<CheckedCombination>& combinations)
{
    return int(std::count_if(combinations.cbegin(), combinations.cend(),
        [](const CheckedCombination& c) { return c.state() == CombinationState::Lost; }));
}

int skippedCount(const QList<CheckedCombination>& combinations)
{
    return int(std::count_if(combinations.cbegin(), combinations.cend(),
        [](const CheckedCombination& c) { return c.state() == CombinationState::Skipped; }));
}

QStringList keyboardChecksColumns()
{
    // The columns a check had from the first are kept in their places; arrived stays 0 for a
    // skipped combination, which did not arrive.
    return { QStringLiteral("check_id"), QStringLiteral("profile"), QStringLiteral("checked_at"),
        QStringLiteral("keys"), QStringLiteral("reported"), QStringLiteral("arrived"),
        QStringLiteral("state"), QStringLiteral("kind") };
}

// One field for each name of keyboardChecksColumns, in the same order. The check time is written
// in UTC, and arrived as 1 or 0.
QStringList keyboardCheckFields(const KeyboardCheckRow& check, const CheckResultRow& result)
{
    return { QString::number(check.id), check.profile, isoUtc(check.checkedAt), result.keys,
        result.reported, result.arrived ? QStringLiteral("1") : QStringLiteral("0"),
        storedText(result.state()), storedText(check.kind) };
}

namespace {

    // Keys become plain JSON integers, read back by keysOf.
    QJsonArray keyArray(const chords::KeyList& keys)
    {
        QJsonArray array;
        for (const quint8 key : keys)
            array.append(int(key));
        return array;
    }

    // Rejects anything that is not an array, an array longer than a KeyList holds, and any key
    // outside 1..255. A non-number reads as 0 and is rejected too. An empty array gives an empty
    // list.
    std::optional<chords::KeyList> keysOf(const QJsonValue& value)
    {
        const QJsonArray array = value.toArray();
        if (!value.isArray() || array.size() > chords::KeyList::Capacity)
            return std::nullopt;
        chords::KeyList keys;
        for (const QJsonValue& key : array) {
            const int code = key.toInt(0);
            if (code <= 0 || code > 255)
                return std::nullopt;
            keys.append(quint8(code));
        }
        return keys;
    }

    // A combination is accepted only with some keys, a known state, and reported keys that are all
    // among its keys. An arrived one must report exactly its keys. Example: keys [65, 66] reported
    // as [65] is accepted as lost or skipped, but not as arrived.
    std::optional<CheckedCombination> combinationOf(const QJsonValue& value)
    {
        const QJsonObject object = value.toObject();
        const std::optional<chords::KeyList> keys = keysOf(object.value(u"keys"));
        const std::optional<chords::KeyList> reported = keysOf(object.value(u"reported"));
        const std::optional<CombinationState> state
            = fromStoredText<CombinationState>(object.value(u"state").toString());
        if (!keys || keys->isEmpty() || !reported || !state)
            return std::nullopt;
        for (const quint8 key : *reported) {
            if (!keys->contains(key))
                return std::nullopt;
        }
        const bool arrived = *state == CombinationState::Arrived;
        if (arrived && *reported != *keys)
            return std::nullopt;
        // Both the arrived and skipped flags are set from the state text.
        return CheckedCombination { *keys, *reported, arrived,
            *state == CombinationState::Skipped };
    }

} // namespace

// Writes {"kind": …, "done": [{"keys", "reported", "state"}, …]} as compact UTF-8 JSON, the shape
// progressFromText reads back.
QString progressText(const CheckProgress& progress)
{
    QJsonArray done;
    for (const CheckedCombination& combination : progress.done) {
        done.append(QJsonObject { { QStringLiteral("keys"), keyArray(combination.keys) },
            { QStringLiteral("reported"), keyArray(combination.reported) },
            { QStringLiteral("state"), storedText(combination.state()) } });
    }
    const QJsonObject object { { QStringLiteral("kind"), storedText(progress.kind) },
        { QStringLiteral("done"), done } };
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// All or nothing. Text that is not a JSON object, a missing or unknown kind, a missing done array,
// or any one bad combination gives none, never a partial progress.
std::optional<CheckProgress> progressFromText(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    const QJsonObject object = document.object();
    const std::optional<CheckKind> kind
        = fromStoredText<CheckKind>(object.value(u"kind").toString());
    if (!document.isObject() || !kind || !object.value(u"done").isArray())
        return std::nullopt;
    CheckProgress progress { *kind, {} };
    for (const QJsonValue& value : object.value(u"done").toArray()) {
        const std::optional<CheckedCombination> combination = combinationOf(value);
        if (!combination)
            return std::nullopt;
        progress.done.append(*combination);
    }
    return progress;
}

// Everything happens in one transaction: the check row with its counts, then one result row per
// combination numbered from 1 in list order, then removal of the profile's saved progress. Any
// failed statement rolls all of it back. On success the new check's id is returned.
Written<qint64> RecordWriter::insertKeyboardCheck(qint64 profile, const QDateTime& checkedAt,
    const QList<CheckedCombination>& combinations, CheckKind kind)
{
    if (!begin())
        return failed();
    QSqlQuery query(m_connection->db());
    query.prepare(
        QStringLiteral("INSERT INTO keyboard_checks (profile_id, checked_at,"
                       " combinations, failed, skipped, kind) VALUES (?, ?, ?, ?, ?, ?)"));
    for (const QVariant& value : { QVariant(profile), QVariant(timestamp(checkedAt)),
             QVariant(int(combinations.size())), QVariant(failedCount(combinations)),
             QVariant(skippedCount(combinations)), QVariant(storedText(kind)) })
        query.addBindValue(value);
    if (!exec(query))
        return rolledBack();
    // The new check's row id ties each result row to it.
    const qint64 id = query.lastInsertId().toLongLong();

    QSqlQuery insert(m_connection->db());
    insert.prepare(QStringLiteral("INSERT INTO keyboard_check_results (check_id, seq, keys,"
                                  " reported, arrived, skipped) VALUES (?, ?, ?, ?, ?, ?)"));
    int seq = 1;
    for (const CheckedCombination& combination : combinations) {
        insert.bindValue(0, id);
        insert.bindValue(1, seq++);
        // text() keeps an empty key list from binding as NULL.
        insert.bindValue(2, text(chords::keysText(combination.keys)));
        insert.bindValue(3, text(chords::keysText(combination.reported)));
        insert.bindValue(4, int(combination.arrived));
        // skipped comes from the state, while arrived is taken as the combination holds it.
        insert.bindValue(5, int(combination.state() == CombinationState::Skipped));
        if (!exec(insert))
            return rolledBack();
    }
    // The check has ended: nothing of it is left to resume.
    QSqlQuery forget(m_connection->db());
    forget.prepare(QStringLiteral("DELETE FROM settings WHERE key = ?"));
    forget.addBindValue(progressKey(profile));
    if (!exec(forget))
        return rolledBack();
    if (!commit())
        return failed();
    return id;
}

// An empty progress text removes the profile's settings row; any other text is written with INSERT
// OR REPLACE under the same key.
Written<> RecordWriter::keepCheckProgress(qint64 profile, const QString& progress)
{
    QSqlQuery query(m_connection->db());
    if (progress.isEmpty()) {
        query.prepare(QStringLiteral("DELETE FROM settings WHERE key = ?"));
        query.addBindValue(progressKey(profile));
    } else {
        query.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"));
        query.addBindValue(progressKey(profile));
        query.addBindValue(progress);
    }
    return done(exec(query));
}

// A null QString when the profile has no saved progress; a failed query is told apart by the
// Written.
Written<QString> RecordWriter::checkProgress(qint64 profile)
{
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral("SELECT value FROM settings WHERE key = ?"));
    query.addBindValue(progressKey(profile));
    if (!exec(query))
        return failed();
    return query.next() ? query.value(0).toString() : QString();
}

// Nothing is read from an empty record or one below version 2. Checks come newest first, and
// checks of the same moment by descending id. A failed query gives an empty list.
QList<KeyboardCheckRow> RecordReader::keyboardChecks(qint64 profile)
{
    QList<KeyboardCheckRow> all;
    const int version = m_empty ? 0 : recordVersion(m_connection->db());
    if (version < 2)
        return all;
    QSqlQuery query(m_connection->db());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM keyboard_checks c JOIN profiles p"
                                 " ON p.id = c.profile_id WHERE c.profile_id = ?"
                                 " ORDER BY c.checked_at DESC, c.id DESC")
                      .arg(columns(version).check));
    query.addBindValue(profile);
    if (run(query)) {
        while (query.next())
            all.append(checkRow(query));
        (void)endOfRows(query);
    }
    return all;
}

// Results in the order they were checked, by seq.
QList<CheckResultRow> RecordReader::keyboardCheckResults(qint64 checkId)
{
    QList<CheckResultRow> all;
    const int version = m_empty ? 0 : recordVersion(m_connection->db());
    if (version < 2)
        return all;
    QSqlQuery query(m_connection->db());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM keyboard_check_results r WHERE r.check_id = ?"
                                 " ORDER BY r.seq")
                      .arg(columns(version).result));
    query.addBindValue(checkId);
    if (run(query)) {
        while (query.next())
            all.append(resultRow(query, 0));
        (void)endOfRows(query);
    }
    return all;
}

// One joined query over every profile's checks, calling row once per result, in check order then
// seq order. A check with no result rows is never visited. It returns true when there is nothing
// to read, and false when the query fails or endOfRows reports a failure.
bool RecordReader::forEachKeyboardCheckResult(
    const std::function<void(const KeyboardCheckRow&, const CheckResultRow&)>& row)
{
    const int version = m_empty ? 0 : recordVersion(m_connection->db());
    if (version < 2)
        return true;
    const Columns read = columns(version);
    QSqlQuery query(m_connection->db());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1, %2 FROM keyboard_checks c"
                                 " JOIN profiles p ON p.id = c.profile_id"
                                 " JOIN keyboard_check_results r ON r.check_id = c.id"
                                 " ORDER BY c.id, r.seq")
                      .arg(read.check, read.result));
    if (!run(query))
        return false;
    while (query.next())
        row(checkRow(query), resultRow(query, Columns::CheckCount));
    return endOfRows(query);
}

} // namespace record
