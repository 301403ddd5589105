// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

// The files that are no text files, in place of one that is, for the tests of the readers.
namespace platform::testing {

enum class UnreadableFile { Pipe, LinkToZeroDevice, OverBound };

// Puts `kind` at `path`, which must not exist: a named pipe that no one writes to, a link to
// /dev/zero, or a regular file of `bound` + 1 bytes (sparse, so quickly made).
inline bool makeUnreadableFile(UnreadableFile kind, const QString& path, qint64 bound)
{
    switch (kind) {
    case UnreadableFile::Pipe: return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case UnreadableFile::LinkToZeroDevice: return QFile::link(QStringLiteral("/dev/zero"), path);
    case UnreadableFile::OverBound: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(bound + 1);
    }
    }
    return false;
}

} // namespace platform::testing
