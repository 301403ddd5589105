// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

namespace record::testing {

// Writes over `count` pages in the middle of the record at `path`, which no connection has open,
// with bytes that no page of SQLite's holds, as a failing disk leaves them. False when the file
// has too few pages or cannot be written.
inline bool damageMiddlePages(const QString& path, int count = 3)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray header = file.read(100);
    if (header.size() < 100)
        return false;
    // The page size, big-endian at offset 16; 1 stands for 65536.
    const int stored = (uchar(header[16]) << 8) | uchar(header[17]);
    const qint64 pageSize = stored == 1 ? 65536 : stored;
    const qint64 pages = file.size() / pageSize;
    if (pages < count + 4)
        return false;
    const QByteArray garbage(pageSize, char(0xA5));
    for (qint64 page = pages / 2 - count / 2; page < pages / 2 - count / 2 + count; ++page) {
        if (!file.seek(page * pageSize) || file.write(garbage) != garbage.size())
            return false;
    }
    return true;
}

} // namespace record::testing
