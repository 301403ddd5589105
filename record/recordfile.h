// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/result.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <memory>

namespace platform {
class WallClock;
}

namespace record {

// The record file of the learner: record.sqlite in the learner's data folder.
[[nodiscard]] QString defaultRecordPath();

// A connection to a record file, of the thread that creates it, closed with it. SQLite waits up
// to BusyTimeout for another process that is writing, so that two programs both record.
class RecordConnection {
public:
    static constexpr int BusyTimeoutMs = 10000;

    // ReadOnly never writes the file, nor makes one where there is none: it reads a record that
    // the learner or the system keeps from being written. Unchanging reads the file alone, as it
    // stands, without the side files (-wal, -shm) that SQLite needs to read a WAL record and
    // cannot make in a folder the learner may not write: only for a file whose -wal holds
    // nothing, which no one else writes meanwhile (see readOnlyAccessFor).
    enum class Access { ReadWrite, ReadOnly, Unchanging };

    explicit RecordConnection(const QString& path, Access access = Access::ReadWrite);
    ~RecordConnection();
    RecordConnection(const RecordConnection&) = delete;
    RecordConnection& operator=(const RecordConnection&) = delete;

    [[nodiscard]] QSqlDatabase& db() { return m_db; }
    [[nodiscard]] const QString& path() const { return m_path; }

private:
    QString m_path;
    QString m_name;
    QSqlDatabase m_db;
};

// Whether a read-only connection that failed with `error` may read the record at `path` with
// Access::Unchanging instead: SQLite refused for want of its side files (it cannot make them
// where the folder cannot be written), and no -wal beside the file holds pages that the file
// itself lacks.
[[nodiscard]] bool mayReadUnchanging(const QString& path, const QSqlError& error);

// A record open at the current version. Where the file was damaged, it was set aside to
// `brokenCopy` and a new one made in its place; empty when the file opened as it was.
struct OpenedRecord {
    QString brokenCopy;
    [[nodiscard]] bool renewed() const { return !brokenCopy.isEmpty(); }
};
// Why the record cannot be written, and practice goes unrecorded: a later version of the program
// wrote it (`newer`: left alone, no message); or the message says why (read-only, no room, no
// folder).
struct OpeningFailure : platform::Failure {
    bool newer = false;
};
// How opening the record went.
using Opening = platform::Result<OpenedRecord, OpeningFailure>;

// Opens the record at `connection`'s path on the calling thread, making its folder and the file
// where they are missing and bringing it to the current version. A file that is no SQLite
// database or is damaged (SQLite's quick check finds fault with it) is renamed aside, to
// "<path>.broken-<date and time>" with its journal files, and never written over; the connection
// is then replaced by one to the new file.
[[nodiscard]] Opening openRecord(
    std::unique_ptr<RecordConnection>& connection, const platform::WallClock& clock);

// For a record found damaged after it was opened (SQLite said so): closes the connection, renames
// the file aside as openRecord does and opens a new one in its place (Outcome::Renewed);
// NotWritable when it could not be moved or the new one not made.
[[nodiscard]] Opening renewDamagedRecord(
    std::unique_ptr<RecordConnection>& connection, const platform::WallClock& clock);

// Why a write failed: SQLite's error, and the learner's reason (failureReason).
struct WriteFailure : platform::Failure {
    QSqlError error;
};
// What a write gave, or why it failed.
template <typename T = void> using Written = platform::Result<T, WriteFailure>;
// The failure of `error`, its reason with the record's `path` where it is given.
[[nodiscard]] WriteFailure writeFailure(const QSqlError& error, const QString& path = {});

// SQLite's primary result code of a failed statement, or 0.
[[nodiscard]] int sqliteCode(const QSqlError& error);
// A failure of the record file as the learner reads it, in Chinese: what is wrong with the file
// (damaged, no database, a table missing, read-only, the disk full, …), never SQLite's or Qt's
// own English text.
[[nodiscard]] QString failureReason(const QSqlError& error);
// The same for a failure of the record at `path`: SQLite names most failures of a full disk as
// failures to read or write (a -shm that cannot be made, a write cut short), which on a disk with
// no room left read as the disk full.
[[nodiscard]] QString failureReason(const QSqlError& error, const QString& path);
// Whether a failure means the file is damaged or no database, and whether it cannot be written.
[[nodiscard]] bool isDamaged(const QSqlError& error);
[[nodiscard]] bool isUnwritable(const QSqlError& error);

} // namespace record
