// SPDX-License-Identifier: GPL-3.0-or-later
#include "codetables/codefilelock.h"

#include "platform/wholefile.h"

#include <QFileInfo>

namespace codetables {

CodeFileLock::CodeFileLock(const QString& codeFilePath, LockTiming timing)
    : m_codeFilePath(codeFilePath)
    , m_lockPath(codeFilePath + QStringLiteral(".lock"))
    , m_timing(timing)
    , m_file(m_lockPath)
{
    m_file.setStaleLockTime(int(m_timing.stale.count()));
}

platform::Result<void, LockFailure> CodeFileLock::lock()
{
    const QFileInfo folder(QFileInfo(m_codeFilePath).absolutePath());
    if (!folder.isDir() || platform::isMarkedReadOnly(folder.filePath()))
        return {};
    // QLockFile reads a lock file it finds, to tell whether it was left behind: a pipe there would
    // keep it waiting for ever, and a device would be read without end.
    if (const QFileInfo found(m_lockPath); found.exists() && !found.isFile())
        return failure(QStringLiteral("锁文件不是普通文件"));
    if (m_file.tryLock(int(m_timing.wait.count())))
        return {};
    if (m_file.error() == QLockFile::LockFailedError)
        return LockFailure { {}, true };
    return failure(QStringLiteral("无法创建锁文件"));
}

LockFailure CodeFileLock::failure(const QString& what) const
{
    return { { platform::fileErrorText(what, m_lockPath) }, false };
}

} // namespace codetables
