// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/reader.h"

#include "record/internal/schema.h"
#include "record/internal/storedvalues.h"
#include "record/profilename.h"
#include "record/runreport.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

namespace record {

namespace {

    QDateTime parseTime(const QVariant& value)
    {
        // A null column, such as ended_at of a run still going, reads as an invalid time; so does
        // a text not in the ISO form with milliseconds.
        return value.isNull() ? QDateTime()
                              : QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    }

    std::optional<double> orNone(const QVariant& value)
    {
        // A null figure stays none rather than reading as 0, so a run without strokes or time
        // shows no accuracy or speed instead of a zero.
        return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
    }

    QChar firstCharacter(const QVariant& value)
    {
        // Only the first QChar of the text is kept; an empty text gives a null QChar.
        const QString text = value.toString();
        return text.isEmpty() ? QChar() : text.front();
    }

    // What a stored text names, where the record always stores one of the kinds.
    template <typename Kind> Kind storedKind(const QVariant& value, Kind otherwise)
    {
        // A text that names no kind reads as `otherwise`: the hand column falls back to the left
        // hand, and the window to key practice.
        return fromStoredText<Kind>(value.toString()).value_or(otherwise);
    }

    template <typename Kind> std::optional<Kind> optionalKind(const QVariant& value)
    {
        // Unlike storedKind, a text that names no kind stays none. The hands, code kind, source
        // kind and scheme columns hold a kind only for some runs.
        return fromStoredText<Kind>(value.toString());
    }

} // namespace

// Only keeps the path; the file is not touched until open().
RecordReader::RecordReader(const QString& path)
    : m_path(path)
{
}

// Defined here, where QTemporaryDir is complete. Members are destroyed in reverse order of
// declaration, so m_connection closes before m_copyFolder removes the copy it reads.
RecordReader::~RecordReader() = default;

QString olderVersionNote(int version)
{
    // %1 takes the version the file was written with; the note is in Chinese like the failure
    // reasons.
    return QStringLiteral("记录文件是旧版本的程序写的(第 %1 版), 不能写入就无法升级: "
                          "这里显示的是它升级后的副本, 文件本身保持原样.")
        .arg(version);
}

platform::Result<> RecordReader::open()
{
    // A failure carries the reason openFile left in m_error.
    if (openFile())
        return {};
    return platform::Failure { m_error };
}

bool RecordReader::openFile()
{
    // A reopen starts without the failure of an earlier attempt.
    m_error.clear();
    const QFileInfo file(m_path);
    // A missing file is an empty record, not a failure: every query then answers nothing, and no
    // file is made.
    if (!file.exists()) {
        m_empty = true;
        return true;
    }
    if (!file.isFile()) {
        m_error = QStringLiteral("不是普通文件");
        return false;
    }
    // Read-only, so that a record the learner may not write can still be read.
    Written<int> version = openAt(RecordConnection::Access::ReadOnly);
    // A WAL record in a folder the learner may not write: SQLite cannot make its side files
    // there, and the file alone holds the whole record.
    if (!version && mayReadUnchanging(m_path, version.failure().error)) {
        // The read-only attempt's failure is forgotten, its damage included, because the second
        // attempt alone decides whether the file can be read.
        m_error.clear();
        m_damaged = false;
        version = openAt(RecordConnection::Access::Unchanging);
    }
    // openAt has already put the reason in m_error.
    if (!version)
        return false;
    // A version above SchemaVersion is refused; the file is not read against this schema.
    if (*version > SchemaVersion) {
        m_error = QStringLiteral("文件是较新版本的程序写的");
        return false;
    }
    // Version 0 means the file holds no schema yet, so it reads as empty, like a missing file.
    m_empty = *version == 0;
    // An earlier version, say 3 when SchemaVersion is 5, is read from a migrated copy, and the
    // file itself is left as it is.
    if (*version > 0 && *version < SchemaVersion)
        return readUpdatedCopy(*version);
    return true;
}

bool RecordReader::readUpdatedCopy(int version)
{
    // Held in a member so that the folder, and the copy in it, last as long as the reader.
    m_copyFolder = std::make_unique<QTemporaryDir>();
    if (!m_copyFolder->isValid()) {
        m_error = QStringLiteral("无法建立临时文件夹: %1").arg(m_copyFolder->errorString());
        return false;
    }
    const QString copy = m_copyFolder->filePath(QStringLiteral("record.sqlite"));
    // The file as one transaction sees it, whatever another program writes meanwhile.
    QSqlQuery query(m_connection->db());
    // VACUUM INTO writes the database as one read transaction sees it to a new file; the original
    // is only read.
    query.prepare(QStringLiteral("VACUUM INTO ?"));
    query.addBindValue(copy);
    if (!run(query))
        return false;
    // Releases the statement on the original connection before that connection is replaced below.
    query.finish();
    // The connection to the original is dropped here; from now on every query reads the copy.
    m_connection = std::make_unique<RecordConnection>(copy);
    if (!m_connection->db().open()) {
        failed(m_connection->db().lastError());
        return false;
    }
    // The copy is brought up to SchemaVersion. Any outcome other than Current leaves the reader
    // failed, with the migration's error.
    if (const Migration migration = migrate(m_connection->db());
        migration.outcome != Migration::Outcome::Current) {
        failed(migration.error);
        return false;
    }
    // Set only after the copy is ready, so olderVersion() stays 0 when the copy fails.
    m_olderVersion = version;
    return true;
}

Written<int> RecordReader::openAt(RecordConnection::Access access)
{
    // Replaces any earlier connection, so a second attempt with other access starts afresh.
    m_connection = std::make_unique<RecordConnection>(m_path, access);
    if (!m_connection->db().open()) {
        const QSqlError failure = m_connection->db().lastError();
        failed(failure);
        return writeFailure(failure);
    }
    // The first read of the file: a WAL record fails here when its side files cannot be made.
    QSqlQuery query(m_connection->db());
    // user_version holds the schema version the record was written with, and is 0 in a file with
    // no schema.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        const QSqlError failure = query.lastError();
        failed(failure);
        return writeFailure(failure);
    }
    return query.value(0).toInt();
}

void RecordReader::failed(const QSqlError& error)
{
    m_error = failureReason(error);
    // Damage is sticky: a later failure of another kind does not clear it, and only openFile's
    // second attempt resets it.
    m_damaged = m_damaged || isDamaged(error);
}

bool RecordReader::run(QSqlQuery& query)
{
    // A statement that could not be prepared keeps SQLite's reason, which running it would lose.
    if (!query.lastError().isValid() && query.exec())
        return true;
    failed(query.lastError());
    return false;
}

bool RecordReader::endOfRows(const QSqlQuery& query)
{
    // A page that cannot be read ends the rows early, as if there were no more.
    if (!query.lastError().isValid())
        return true;
    failed(query.lastError());
    return false;
}

std::optional<qint64> RecordReader::currentProfile()
{
    // Every read starts this way: an empty record answers nothing without touching m_connection,
    // which a missing file never made.
    if (m_empty)
        return std::nullopt;
    QSqlQuery query(m_connection->db());
    // Every profile is joined to the one current_profile setting. The comparison is 1 for the
    // chosen profile, so it sorts first, and p.id orders the rest. Profiles 1, 2 and 3 with
    // setting 2 give 2; with no setting, or a setting that names no profile, they give 1.
    query.prepare(QStringLiteral(
        "SELECT p.id FROM profiles p LEFT JOIN settings s ON s.key = 'current_profile'"
        " ORDER BY p.id = CAST(s.value AS INTEGER) DESC, p.id LIMIT 1"));
    if (!run(query))
        return std::nullopt;
    // No row means either that there are no profiles or that reading failed, which endOfRows
    // records.
    if (query.next())
        return query.value(0).toLongLong();
    (void)endOfRows(query);
    return std::nullopt;
}

QList<Profile> RecordReader::profiles()
{
    QList<Profile> all;
    if (m_empty)
        return all;
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral("SELECT id, name FROM profiles ORDER BY id"));
    if (run(query)) {
        // Names go through profileName, so a stored name with line breaks or direction marks still
        // shows as one line within the length limit.
        while (query.next())
            all.append({ query.value(0).toLongLong(), profileName(query.value(1).toString()) });
        (void)endOfRows(query);
    }
    return all;
}

QList<DaySummary> RecordReader::days(qint64 profile, Window window, QDate from, QDate to)
{
    QList<DaySummary> all;
    if (m_empty)
        return all;
    QSqlQuery query(m_connection->db());
    // BETWEEN includes both ends. ISO dates compare as text in date order, which is why `from` and
    // `to` are bound in that form.
    query.prepare(QStringLiteral("SELECT day, strokes, right, items, practice_ms FROM daily"
                                 " WHERE profile_id = ? AND window = ? AND day BETWEEN ? AND ?"
                                 " ORDER BY day"));
    query.addBindValue(profile);
    query.addBindValue(storedText(window));
    query.addBindValue(from.toString(Qt::ISODate));
    query.addBindValue(to.toString(Qt::ISODate));
    if (run(query)) {
        while (query.next())
            all.append({ QDate::fromString(query.value(0).toString(), Qt::ISODate),
                query.value(1).toLongLong(), query.value(2).toLongLong(),
                query.value(3).toLongLong(), query.value(4).toLongLong() });
        (void)endOfRows(query);
    }
    return all;
}

QList<LetterSummary> RecordReader::letters(qint64 profile, Window window)
{
    QList<LetterSummary> all;
    if (m_empty)
        return all;
    QSqlQuery query(m_connection->db());
    query.prepare(QStringLiteral(
        "SELECT hand, letter, keys, strokes, right, reaction_sum, reaction_count, spread_sum,"
        " spread_count, missing, extra, overlap FROM letters WHERE profile_id = ? AND window = ? "
        "ORDER BY hand, letter"));
    query.addBindValue(profile);
    query.addBindValue(storedText(window));
    if (!run(query))
        return all;
    while (query.next()) {
        LetterSummary letter;
        letter.hand = storedKind(query.value(0), chords::Hand::Left);
        letter.letter = firstCharacter(query.value(1));
        letter.keys = query.value(2).toString();
        letter.strokes = query.value(3).toLongLong();
        letter.right = query.value(4).toLongLong();
        // The reaction mean divides by the timed strokes, not by all strokes: a reaction_sum of
        // 4500 over a reaction_count of 15 gives 300 ms. Without timed strokes the mean stays -1.
        letter.timedStrokes = query.value(6).toLongLong();
        if (letter.timedStrokes > 0)
            letter.meanReactionMs = double(query.value(5).toLongLong()) / letter.timedStrokes;
        // Spread has its own count; with none, meanSpreadMs stays -1.
        if (const qint64 count = query.value(8).toLongLong(); count > 0)
            letter.meanSpreadMs = double(query.value(7).toLongLong()) / count;
        letter.missing = query.value(9).toLongLong();
        letter.extra = query.value(10).toLongLong();
        letter.overlap = query.value(11).toLongLong();
        all.append(letter);
    }
    (void)endOfRows(query);
    return all;
}

QList<Confusion> RecordReader::confusions(qint64 profile, Window window, int limit)
{
    QList<Confusion> all;
    if (m_empty)
        return all;
    QSqlQuery query(m_connection->db());
    // Ties in count are ordered by hand and then by letters, so equal counts come out in the same
    // order on every read.
    query.prepare(QStringLiteral("SELECT hand, expected, typed, count FROM confusions"
                                 " WHERE profile_id = ? AND window = ?"
                                 " ORDER BY count DESC, hand, expected, typed LIMIT ?"));
    query.addBindValue(profile);
    query.addBindValue(storedText(window));
    // SQLite reads a negative LIMIT as no limit.
    query.addBindValue(limit);
    if (run(query)) {
        while (query.next())
            all.append(
                { storedKind(query.value(0), chords::Hand::Left), firstCharacter(query.value(1)),
                    firstCharacter(query.value(2)), query.value(3).toLongLong() });
        (void)endOfRows(query);
    }
    return all;
}

qint64 RecordReader::runCount(qint64 profile)
{
    if (m_empty)
        return 0;
    QSqlQuery query(m_connection->db());
    // The profile is bound twice: a 0 makes the first test true, and every profile's runs are
    // counted.
    query.prepare(QStringLiteral("SELECT count(*) FROM runs WHERE ? = 0 OR profile_id = ?"));
    query.addBindValue(profile);
    query.addBindValue(profile);
    // A -1 tells a failed read apart from a profile with no runs.
    if (!run(query))
        return -1;
    if (!query.next()) {
        (void)endOfRows(query);
        return -1;
    }
    return query.value(0).toLongLong();
}

QList<RunRow> RecordReader::runs(qint64 profile, int limit, int offset)
{
    QList<RunRow> all;
    if (m_empty)
        return all;
    QSqlQuery query(m_connection->db());
    query.setForwardOnly(true);
    // One profile's runs are read in the order of the index runs_by_profile, a page without a
    // sort of them all: a condition that may match every profile would forgo that index.
    query.prepare(QStringLiteral(
        "SELECT r.id, p.name, r.started_at, r.ended_at, r.window, r.speed, r.hands, r.code_kind,"
        " r.source_kind, r.source, r.item_count, r.items, r.right, r.accuracy_percent,"
        " r.per_minute, r.active_ms, r.finished, r.completed, r.scheme"
        " FROM runs r JOIN profiles p ON p.id = r.profile_id %1"
        " ORDER BY r.started_at DESC, r.id DESC LIMIT ? OFFSET ?")
                      .arg(profile == 0 ? QString() : QStringLiteral("WHERE r.profile_id = ?")));
    // The bound values must match the placeholders, so the profile is bound only when the WHERE
    // clause was added.
    if (profile != 0)
        query.addBindValue(profile);
    // With a limit of 50 and an offset of 100, the reader gets the 101st to the 150th latest runs;
    // runs begun at the same time are ordered by id, latest first.
    query.addBindValue(limit);
    query.addBindValue(offset);
    if (!run(query))
        return all;
    while (query.next()) {
        RunRow row;
        row.id = query.value(0).toLongLong();
        row.profile = query.value(1).toString();
        row.startedAt = parseTime(query.value(2));
        row.endedAt = parseTime(query.value(3));
        row.window = storedKind(query.value(4), Window::KeyPractice);
        row.speed = storedCount(query.value(5));
        row.hands = optionalKind<chords::KeyMode>(query.value(6));
        row.codeKind = optionalKind<codetables::CodeKind>(query.value(7));
        row.sourceKind = optionalKind<SourceKind>(query.value(8));
        row.source = query.value(9).toString();
        row.itemCount = storedCount(query.value(10));
        row.items = storedCount(query.value(11));
        row.right = storedCount(query.value(12));
        row.accuracy = orNone(query.value(13));
        row.perMinute = orNone(query.value(14));
        row.practiceMs = storedNumber(query.value(15), 0, MaxDurationMs);
        row.finished = query.value(16).toBool();
        row.completed = query.value(17).toBool();
        row.scheme = optionalKind<Scheme>(query.value(18));
        all.append(row);
    }
    (void)endOfRows(query);
    return all;
}

std::optional<qint64> RecordReader::dataVersion()
{
    // Checks the connection rather than m_empty, because a missing file never made one. For an
    // earlier version, the connection is to the copy, so the count is the copy's.
    if (!m_connection || !m_connection->db().isOpen())
        return std::nullopt;
    QSqlQuery query(m_connection->db());
    // Answers none on failure without setting m_error, so asking leaves status() as it was.
    if (!query.exec(QStringLiteral("PRAGMA data_version")) || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

QList<RunPoint> RecordReader::runPoints(qint64 profile, Window window, const QDateTime& from)
{
    QList<RunPoint> all;
    if (m_empty)
        return all;
    QSqlQuery query(m_connection->db());
    query.setForwardOnly(true);
    // Timestamps are written in one form, so that they sort as text (runs_by_profile).
    query.prepare(QStringLiteral(
        "SELECT started_at, per_minute, accuracy_percent FROM runs"
        " WHERE profile_id = ? AND started_at >= ? AND window = ? ORDER BY started_at, id"));
    query.addBindValue(profile);
    // isoUtc gives `from` the same text form as started_at, so >= compares the times in order.
    query.addBindValue(isoUtc(from));
    query.addBindValue(storedText(window));
    if (!run(query))
        return all;
    while (query.next())
        all.append({ parseTime(query.value(0)), orNone(query.value(1)), orNone(query.value(2)) });
    (void)endOfRows(query);
    return all;
}

namespace {

    // The stored columns of a stroke and what it typed: an article stroke keeps the first
    // code_kept characters of the input code from the stroke before, so that each run's strokes
    // are read in order and the input code rebuilt as it goes.
    const QString StrokeColumns = QStringLiteral(
        "seq, at_ms, expected, typed, right, missed, keys, reaction_ms, spread_ms, overlap,"
        " missing_keys, extra_keys, intended, wait_ms, code_kept");

    class ReadStrokes {
    public:
        // Reads the columns from index `first` on, so strokes(), with the stroke columns at 0, and
        // forEachStroke(), with run_id at 0, can share it.
        ReadStroke next(const QSqlQuery& query, int first)
        {
            ReadStroke row;
            row.seq = query.value(first).toInt();
            row.atMs = storedNumber(query.value(first + 1), 0, MaxDurationMs);
            row.expected = query.value(first + 2).toString();
            row.typed = query.value(first + 3).toString();
            row.right = query.value(first + 4).toBool();
            row.missed = query.value(first + 5).toBool();
            row.keys = query.value(first + 6).toString();
            row.reactionMs = storedDuration(query.value(first + 7));
            row.spreadMs = storedDuration(query.value(first + 8));
            row.overlap = query.value(first + 9).toBool();
            row.missingKeys = query.value(first + 10).toString();
            row.extraKeys = query.value(first + 11).toString();
            row.intended = query.value(first + 12).toString();
            row.waitMs = storedDuration(query.value(first + 13));
            // When code_kept is null, the typed text is used as stored and the input code stays
            // untouched. Otherwise, with the input code "zhong" and code_kept 2, a stored "ang"
            // reads as "zhang", which becomes the code for the next stroke.
            if (const QVariant kept = query.value(first + 14); !kept.isNull()) {
                row.typed.prepend(m_code.left(kept.toInt()));
                m_code = row.typed;
            }
            return row;
        }
        // A new run: no input code yet.
        void restart() { m_code.clear(); }

    private:
        QString m_code;
    };

} // namespace

QList<ReadStroke> RecordReader::strokes(qint64 runId)
{
    QList<ReadStroke> all;
    if (m_empty)
        return all;
    QSqlQuery query(m_connection->db());
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT %1 FROM strokes WHERE run_id = ? ORDER BY seq").arg(StrokeColumns));
    query.addBindValue(runId);
    if (run(query)) {
        // A fresh ReadStrokes for each call, so the input code starts empty for this run.
        ReadStrokes rows;
        while (query.next())
            all.append(rows.next(query, 0));
        (void)endOfRows(query);
    }
    return all;
}

bool RecordReader::forEachStroke(const std::function<void(qint64, const ReadStroke&)>& row)
{
    // An empty record has no strokes, and that counts as done.
    if (m_empty)
        return true;
    QSqlQuery query(m_connection->db());
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT run_id, %1 FROM strokes ORDER BY run_id, seq").arg(StrokeColumns));
    if (!run(query))
        return false;
    ReadStrokes rows;
    // Starts at -1 so that the first row counts as a new run.
    qint64 runId = -1;
    while (query.next()) {
        // Restarts on every change of run, so one run's input code never carries into the next;
        // this relies on the rows coming ordered by run_id and then seq.
        if (const qint64 id = query.value(0).toLongLong(); id != runId) {
            runId = id;
            rows.restart();
        }
        row(runId, rows.next(query, 1));
    }
    // Returns false when the rows stopped on a read error rather than at their end.
    return endOfRows(query);
}

std::optional<RunReport> RecordReader::runReport(qint64 runId)
{
    // The report is read on the reader's own connection, which is the updated copy for a file of
    // an earlier version.
    if (m_empty)
        return std::nullopt;
    return readRunReport(m_connection->db(), runId);
}

} // namespace record
