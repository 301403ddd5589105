#include "record/keyboardchecks.h"

#include "record/reader.h"
#include "record/writer.h"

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

    // Whether the record has the tables of the checks: a record of version 1, not yet brought up
    // to date by a session, is read as one without checks.
    bool hasCheckTables(QSqlDatabase& db)
    {
        QSqlQuery query(db);
        return query.exec(QStringLiteral("PRAGMA user_version")) && query.next()
            && query.value(0).toInt() >= 2;
    }

    QDateTime parseTime(const QVariant& value)
    {
        return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    }

    // The columns of a check, then those of one of its combinations, as the queries below read
    // them.
    const QString CheckColumns
        = QStringLiteral("c.id, p.name, c.checked_at, c.combinations, c.failed");
    const QString ResultColumns = QStringLiteral("r.seq, r.keys, r.reported, r.arrived");

    KeyboardCheckRow checkRow(const QSqlQuery& query)
    {
        return { query.value(0).toLongLong(), query.value(1).toString(), parseTime(query.value(2)),
            query.value(3).toInt(), query.value(4).toInt() };
    }

    CheckResultRow resultRow(const QSqlQuery& query, int first)
    {
        return { query.value(first).toInt(), query.value(first + 1).toString(),
            query.value(first + 2).toString(), query.value(first + 3).toBool() };
    }

} // namespace

int failedCount(const QList<CheckedCombination>& combinations)
{
    return int(std::count_if(combinations.cbegin(), combinations.cend(),
        [](const CheckedCombination& combination) { return !combination.arrived; }));
}

QStringList keyboardChecksColumns()
{
    return { QStringLiteral("check_id"), QStringLiteral("profile"), QStringLiteral("checked_at"),
        QStringLiteral("keys"), QStringLiteral("reported"), QStringLiteral("arrived") };
}

QStringList keyboardCheckFields(const KeyboardCheckRow& check, const CheckResultRow& result)
{
    return { QString::number(check.id), check.profile, isoUtc(check.checkedAt), result.keys,
        result.reported, result.arrived ? QStringLiteral("1") : QStringLiteral("0") };
}

std::optional<qint64> RecordWriter::insertKeyboardCheck(
    qint64 profile, const QDateTime& checkedAt, const QList<CheckedCombination>& combinations)
{
    if (!begin())
        return std::nullopt;
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral("INSERT INTO keyboard_checks (profile_id, checked_at,"
                                 " combinations, failed) VALUES (?, ?, ?, ?)"));
    for (const QVariant& value : { QVariant(profile), QVariant(timestamp(checkedAt)),
             QVariant(int(combinations.size())), QVariant(failedCount(combinations)) })
        query.addBindValue(value);
    if (!exec(query)) {
        (void)rollback();
        return std::nullopt;
    }
    const qint64 id = query.lastInsertId().toLongLong();

    QSqlQuery insert(m_connection->db());
    insert.prepare(QStringLiteral("INSERT INTO keyboard_check_results (check_id, seq, keys,"
                                  " reported, arrived) VALUES (?, ?, ?, ?, ?)"));
    int seq = 1;
    for (const CheckedCombination& combination : combinations) {
        insert.bindValue(0, id);
        insert.bindValue(1, seq++);
        insert.bindValue(2, text(chords::keysText(combination.keys)));
        insert.bindValue(3, text(chords::keysText(combination.reported)));
        insert.bindValue(4, int(combination.arrived));
        if (!exec(insert)) {
            (void)rollback();
            return std::nullopt;
        }
    }
    if (!commit())
        return std::nullopt;
    return id;
}

QList<KeyboardCheckRow> RecordReader::keyboardChecks(qint64 profile)
{
    QList<KeyboardCheckRow> all;
    if (m_empty || !hasCheckTables(m_connection->db()))
        return all;
    QSqlQuery query(m_connection->db());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM keyboard_checks c JOIN profiles p"
                                 " ON p.id = c.profile_id WHERE c.profile_id = ?"
                                 " ORDER BY c.checked_at DESC, c.id DESC")
                      .arg(CheckColumns));
    query.addBindValue(profile);
    if (run(query)) {
        while (query.next())
            all.append(checkRow(query));
        (void)endOfRows(query);
    }
    return all;
}

QList<CheckResultRow> RecordReader::keyboardCheckResults(qint64 checkId)
{
    QList<CheckResultRow> all;
    if (m_empty || !hasCheckTables(m_connection->db()))
        return all;
    QSqlQuery query(m_connection->db());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM keyboard_check_results r WHERE r.check_id = ?"
                                 " ORDER BY r.seq")
                      .arg(ResultColumns));
    query.addBindValue(checkId);
    if (run(query)) {
        while (query.next())
            all.append(resultRow(query, 0));
        (void)endOfRows(query);
    }
    return all;
}

bool RecordReader::forEachKeyboardCheckResult(
    const std::function<void(const KeyboardCheckRow&, const CheckResultRow&)>& row)
{
    if (m_empty || !hasCheckTables(m_connection->db()))
        return true;
    QSqlQuery query(m_connection->db());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1, %2 FROM keyboard_checks c"
                                 " JOIN profiles p ON p.id = c.profile_id"
                                 " JOIN keyboard_check_results r ON r.check_id = c.id"
                                 " ORDER BY c.id, r.seq")
                      .arg(CheckColumns, ResultColumns));
    if (!run(query))
        return false;
    while (query.next())
        row(checkRow(query), resultRow(query, 5));
    return endOfRows(query);
}

} // namespace record
