// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recordfile.h"

#include "platform/datafolders.h"
#include "platform/wallclock.h"
#include "platform/wholefile.h"
#include "record/internal/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QUrl>

#include <atomic>
#include <memory>
#include <optional>

namespace record {

namespace {

    // SQLite's primary result codes.
    constexpr int SqliteError = 1;
    constexpr int SqlitePermission = 3;
    constexpr int SqliteAbort = 4;
    constexpr int SqliteBusy = 5;
    constexpr int SqliteLocked = 6;
    constexpr int SqliteNoMemory = 7;
    constexpr int SqliteReadOnly = 8;
    constexpr int SqliteInterrupt = 9;
    constexpr int SqliteIoError = 10;
    constexpr int SqliteCorrupt = 11;
    constexpr int SqliteFull = 13;
    constexpr int SqliteCannotOpen = 14;
    constexpr int SqliteProtocol = 15;
    constexpr int SqliteSchema = 17;
    constexpr int SqliteTooBig = 18;
    constexpr int SqliteConstraint = 19;
    constexpr int SqliteMismatch = 20;
    constexpr int SqliteNoLargeFiles = 22;
    constexpr int SqliteAuthorization = 23;
    constexpr int SqliteNotADatabase = 26;

    const QString ReadOnlyReason = QStringLiteral("文件或文件夹是只读的");
    const QString DiskFullReason = QStringLiteral("磁盘已满");

    // A disk with less room than this left is full: the record cannot grow its -wal or make its
    // -shm there.
    constexpr qint64 FullDiskRoom = 1024 * 1024;

    QString connectionName()
    {
        static std::atomic<int> next { 0 };
        return QStringLiteral("record-%1").arg(next++);
    }

    // Prepares the connection; the first statements are the first to read the file, so a file
    // that is no database fails here.
    QSqlError prepare(QSqlDatabase& db)
    {
        if (!db.open())
            return db.lastError();
        QSqlQuery query(db);
        // The -wal keeps the size it once grew to while the file is open: cut back once it has
        // been written into the file, it takes no more room than a few batches need.
        for (const char* pragma : { "PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
                 "PRAGMA foreign_keys = ON", "PRAGMA journal_size_limit = 1048576" }) {
            if (!query.exec(QLatin1String(pragma)))
                return query.lastError();
        }
        return {};
    }

    // SQLite's quick check of the whole file (its pages and records, not the contents of its
    // indexes), a read of every page: a fault it finds reads as a damaged file.
    QSqlError quickCheck(QSqlDatabase& db)
    {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("PRAGMA quick_check(1)")))
            return query.lastError();
        if (!query.next() && query.lastError().isValid())
            return query.lastError();
        const QString verdict = query.value(0).toString();
        if (verdict == QLatin1String("ok"))
            return {};
        return QSqlError(QStringLiteral("quick_check"), verdict, QSqlError::StatementError,
            QString::number(SqliteCorrupt));
    }

    // What a statement that SQLite refused for the file's tables says about them.
    QString structureReason(const QString& sqliteText)
    {
        static const QRegularExpression missingTable(QStringLiteral("no such table: (\\S+)"));
        static const QRegularExpression missingColumn(
            QStringLiteral("(?:no such column:|has no column named) (\\S+)"));
        if (const auto found = missingTable.match(sqliteText); found.hasMatch())
            return QStringLiteral("文件缺少数据表 %1").arg(found.captured(1));
        if (const auto found = missingColumn.match(sqliteText); found.hasMatch())
            return QStringLiteral("文件缺少数据列 %1").arg(found.captured(1));
        return QStringLiteral("文件的内容与程序不符");
    }

    // Renames the damaged file and its journal files aside; the new name, or empty when the file
    // could not be moved.
    QString setAside(const QString& path, const platform::WallClock& clock)
    {
        const QString stamp
            = clock.nowUtc().toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QString aside = path + QStringLiteral(".broken-") + stamp;
        for (int n = 2; QFileInfo::exists(aside); ++n)
            aside = path + QStringLiteral(".broken-") + stamp + QStringLiteral("-%1").arg(n);
        if (!QFile::rename(path, aside))
            return {};
        // A journal left beside a new file of the same name would be replayed into it.
        for (const char* suffix : { "-wal", "-shm", "-journal" }) {
            const QString journal = path + QLatin1String(suffix);
            if (QFileInfo::exists(journal))
                QFile::rename(journal, aside + QLatin1String(suffix));
        }
        return aside;
    }

    // Whether the file is missing or empty (SQLite makes it), or starts as every SQLite database
    // does.
    bool looksLikeSqlite(const QString& path)
    {
        QFile file(path);
        if (!file.exists() || file.size() == 0)
            return true;
        static const QByteArray header("SQLite format 3", 16);
        return file.open(QIODevice::ReadOnly) && file.read(header.size()) == header;
    }

    OpeningFailure notWritable(const QString& reason) { return { { reason }, false }; }
    // Written by a later version of the program.
    const OpeningFailure Newer { {}, true };

    // Prepares, checks and migrates; the failure, or nothing.
    std::optional<QSqlError> bringUp(RecordConnection& connection, Migration& migration)
    {
        if (QSqlError error = prepare(connection.db()); error.isValid())
            return error;
        // Before the migration, which would write into a damaged file.
        if (QSqlError error = quickCheck(connection.db()); error.isValid())
            return error;
        migration = migrate(connection.db());
        if (migration.outcome == Migration::Outcome::Failed)
            return migration.error;
        return std::nullopt;
    }

} // namespace

QString defaultRecordPath()
{
    return platform::learnerDataFolder() + QStringLiteral("/record.sqlite");
}

RecordConnection::RecordConnection(const QString& path, Access access)
    : m_path(path)
    , m_name(connectionName())
    , m_db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name))
{
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs);
    if (access != Access::ReadWrite)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    if (access == Access::Unchanging) {
        // SQLite's URI option: no locks, no side files, the file taken as it is.
        options += QStringLiteral(";QSQLITE_OPEN_URI");
        m_db.setDatabaseName(QStringLiteral("file:")
            + QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/"))
            + QStringLiteral("?immutable=1"));
    } else {
        m_db.setDatabaseName(path);
    }
    m_db.setConnectOptions(options);
}

RecordConnection::~RecordConnection()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

int sqliteCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xFF : 0;
}

QString failureReason(const QSqlError& error)
{
    switch (sqliteCode(error)) {
    case SqliteError: return structureReason(error.databaseText());
    case SqlitePermission:
    case SqliteAuthorization: return QStringLiteral("没有权限");
    case SqliteAbort:
    case SqliteInterrupt: return QStringLiteral("操作被中断");
    case SqliteBusy: return QStringLiteral("文件被另一个程序长时间占用");
    case SqliteLocked: return QStringLiteral("文件被锁定");
    case SqliteNoMemory: return QStringLiteral("内存不足");
    case SqliteReadOnly: return ReadOnlyReason;
    case SqliteIoError: return QStringLiteral("读写出错");
    case SqliteCorrupt: return QStringLiteral("文件已损坏");
    case SqliteFull: return DiskFullReason;
    case SqliteCannotOpen: return QStringLiteral("文件无法打开");
    case SqliteProtocol: return QStringLiteral("文件加锁出错");
    case SqliteSchema: return QStringLiteral("文件的结构在读写时被改变");
    case SqliteTooBig: return QStringLiteral("数据太大");
    case SqliteConstraint: return QStringLiteral("数据与已有的记录冲突");
    case SqliteMismatch: return QStringLiteral("数据类型不符");
    case SqliteNoLargeFiles: return QStringLiteral("系统不支持大文件");
    case SqliteNotADatabase: return QStringLiteral("不是练习记录文件");
    default: break;
    }
    // Qt's own failures carry no code of SQLite's.
    return error.type() == QSqlError::ConnectionError ? QStringLiteral("文件无法打开")
                                                      : QStringLiteral("文件无法读写");
}

QString failureReason(const QSqlError& error, const QString& path)
{
    const int code = sqliteCode(error);
    const bool readOrWrite = code == 0 || code == SqliteIoError || code == SqliteCannotOpen;
    if (readOrWrite) {
        const QStorageInfo disk(QFileInfo(path).absolutePath());
        if (disk.isValid() && disk.bytesAvailable() < FullDiskRoom)
            return DiskFullReason;
    }
    return failureReason(error);
}

bool isDamaged(const QSqlError& error)
{
    const int code = sqliteCode(error);
    return code == SqliteCorrupt || code == SqliteNotADatabase;
}

bool isUnwritable(const QSqlError& error)
{
    const int code = sqliteCode(error);
    return code == SqliteReadOnly || code == SqliteFull || code == SqliteCannotOpen
        || code == SqliteIoError;
}

bool mayReadUnchanging(const QString& path, const QSqlError& error)
{
    const int code = sqliteCode(error);
    if (code != SqliteReadOnly && code != SqliteCannotOpen)
        return false;
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (folder.isWritable() && !platform::isMarkedReadOnly(folder.filePath()))
        return false;
    // Pages in the -wal are part of the record: read without them, it would look older than it is.
    const QFileInfo wal(path + QStringLiteral("-wal"));
    return !wal.exists() || (wal.isFile() && wal.size() == 0);
}

Opening openRecord(std::unique_ptr<RecordConnection>& connection, const platform::WallClock& clock)
{
    const QString path = connection->path();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return notWritable(QStringLiteral("无法创建文件夹 %1").arg(QFileInfo(path).absolutePath()));
    if (QFileInfo info(path); info.exists() && !info.isFile())
        return notWritable(QStringLiteral("不是普通文件"));
    // SQLite would write a file marked read-only where the system lets it (as root).
    for (const QString& marked : { path, QFileInfo(path).absolutePath() }) {
        if (QFileInfo::exists(marked) && platform::isMarkedReadOnly(marked))
            return notWritable(ReadOnlyReason);
    }

    Migration migration;
    // A file that is no SQLite database at all is set aside before SQLite touches it and the
    // journal files beside it.
    const bool foreign = !looksLikeSqlite(path);
    std::optional<QSqlError> failure;
    if (!foreign)
        failure = bringUp(*connection, migration);
    if (foreign || (failure && isDamaged(*failure)))
        return renewDamagedRecord(connection, clock);
    if (failure) {
        const QString reason = failureReason(*failure, path);
        // Closed, what the opening made beside the file (its -wal, its -shm) goes with the last
        // connection to it: nothing is written while the record cannot be.
        connection->db().close();
        return notWritable(reason);
    }
    if (migration.outcome == Migration::Outcome::Newer)
        return Newer;
    return OpenedRecord {};
}

Opening renewDamagedRecord(
    std::unique_ptr<RecordConnection>& connection, const platform::WallClock& clock)
{
    const QString path = connection->path();
    connection.reset(); // closed before its file moves
    const QString brokenCopy = setAside(path, clock);
    // A connection stays, unopened where the file could not be moved: its uses fail, never crash.
    connection = std::make_unique<RecordConnection>(path);
    if (brokenCopy.isEmpty())
        return notWritable(QStringLiteral("无法把损坏的文件移到一旁"));
    Migration migration;
    if (const std::optional<QSqlError> failure = bringUp(*connection, migration))
        return notWritable(failureReason(*failure, path));
    if (migration.outcome == Migration::Outcome::Newer)
        return Newer;
    return OpenedRecord { brokenCopy };
}

WriteFailure writeFailure(const QSqlError& error, const QString& path)
{
    return { { path.isEmpty() ? failureReason(error) : failureReason(error, path) }, error };
}

} // namespace record
