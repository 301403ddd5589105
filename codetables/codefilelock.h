// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

// The lock of one code file, a lock file beside it ("fiveCode.txt.lock"), which the editors hold
// from reading the file to writing it, so that the edits of two editors, in one process or two,
// follow one another and never start from the same old file. Released when the object goes.
class CodeFileLock {
public:
    enum class Outcome {
        Locked,
        // Another editor held the lock all the time waited.
        Busy,
        // No lock file can be made where no file can be written (the folder is missing or marked
        // read-only): there is nothing to guard, and the save that follows fails with the reason.
        Unneeded,
        // The lock file could not be made, or something that is no regular file (a pipe, a device,
        // a folder) stands in its place; failure() says why.
        Failed,
    };

    explicit CodeFileLock(const QString& codeFilePath, LockTiming timing = {});
    CodeFileLock(const CodeFileLock&) = delete;
    CodeFileLock& operator=(const CodeFileLock&) = delete;

    [[nodiscard]] Outcome lock();
    // The description of a failure to make the lock file, with its path.
    [[nodiscard]] QString failure() const;

private:
    QString m_codeFilePath;
    QString m_lockPath;
    LockTiming m_timing;
    QLockFile m_file;
    bool m_notAFile = false;
};

} // namespace codetables
