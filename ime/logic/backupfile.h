// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace ime {

// The path of the backup made, or why none was made (in Chinese, with the path).
using BackupResult = platform::Result<QString>;

// Keeps `bytes`, the learner's file at `path` as it is before a change, beside it as
// `<name>.bak-<yyyyMMdd-HHmmss>` of `localTime`, or `<name>.bak-<…>-2`, `-3`, … where that name is
// taken: made new and exclusively (O_EXCL), so that no backup replaces another, and never through
// a link planted at the name; written whole to the disk, with the original's permissions (a file
// only its owner may read keeps a backup only its owner may read).
BackupResult keepBackup(const QString& path, const QByteArray& bytes, const QDateTime& localTime);

} // namespace ime
