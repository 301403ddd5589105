// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/logic/backupfile.h"

#include "platform/wholefile.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace ime {

namespace {

    // More set-ups in one second than any learner starts.
    constexpr int MaxTries = 100;

} // namespace

BackupResult keepBackup(const QString& path, const QByteArray& bytes, const QDateTime& localTime)
{
    const QString stem = path + localTime.toString(QStringLiteral(".'bak'-yyyyMMdd-HHmmss"));
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    for (int attempt = 1; attempt <= MaxTries; ++attempt) {
        const QString backup = attempt == 1 ? stem : stem + QStringLiteral("-%1").arg(attempt);
        QFile file(backup);
        // NewOnly: O_CREAT | O_EXCL, which also refuses a link standing at the name.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, permissions)) {
            if (QFileInfo(backup).exists() || QFileInfo(backup).isSymLink())
                continue;
            return platform::Failure { platform::fileErrorText(file.errorString(), backup) };
        }
        // The umask may have taken permissions away that the original has.
        file.setPermissions(permissions);
        const bool written
            = file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
        if (!written) {
            const QString error = platform::fileErrorText(file.errorString(), backup);
            file.close();
            file.remove();
            return platform::Failure { error };
        }
        file.close();
        return backup;
    }
    return platform::Failure { QStringLiteral("%1 的备份名都已被占用").arg(stem) };
}

} // namespace ime
