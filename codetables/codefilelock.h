// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/result.h"

#include <QLockFile>
#include <QString>

#include <chrono>

namespace codetables {

// How long a lock is waited for, and how old a lock must be to count as left behind by an editor
// that died on another machine (one that died on this machine is seen at once by its process
// number). An edit holds the lock for one read and one write of its table, well under a second.
struct LockTiming {
    std::chrono::milliseconds wait { 3000 };
    std::chrono::milliseconds stale { 10000 };
};

// Why a lock was not taken: another editor held it all the time waited (`busy`, no message), or
// the lock file could not be made, or something that is no regular file (a pipe, a device, a
// folder) stands in its place (the message says which, with the lock file's path).
struct LockFailure : platform::Failure {
    bool busy = false;
};

// The lock of one code file, a lock file beside it ("fiveCode.txt.lock"), which the editors hold
// from reading the file to writing it, so that the edits of two editors, in one process or two,
// follow one another and never start from the same old file. Released when the object goes.
class CodeFileLock {
public:
    explicit CodeFileLock(const QString& codeFilePath, LockTiming timing = {});
    CodeFileLock(const CodeFileLock&) = delete;
    CodeFileLock& operator=(const CodeFileLock&) = delete;

    // Takes the lock. Done too where no lock file can be made because no file can be written
    // there (the folder is missing or marked read-only): there is nothing to guard, and the save
    // that follows fails with the reason.
    [[nodiscard]] platform::Result<void, LockFailure> lock();

private:
    [[nodiscard]] LockFailure failure(const QString& what) const;

    QString m_codeFilePath;
    QString m_lockPath;
    LockTiming m_timing;
    QLockFile m_file;
};

} // namespace codetables
