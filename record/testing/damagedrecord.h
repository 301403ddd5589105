// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/recordfile.h"

#include <QFile>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace record::testing {

// Writes over `count` pages of strokes in the middle of the record at `path`, which no connection
// writes meanwhile, with bytes that no page of SQLite's holds, as a failing disk leaves them: a
// read of the strokes meets them. False when the record has too few pages of strokes or cannot be
// written.
inline bool damageMiddlePages(const QString& path, int count = 3)
{
    QList<qint64> strokePages; // numbered from 1
    {
        RecordConnection connection(path, RecordConnection::Access::ReadOnly);
        if (!connection.db().open())
            return false;
        QSqlQuery query(connection.db());
        if (!query.exec(QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'strokes'"
                                       " AND pagetype = 'leaf' ORDER BY pageno")))
            return false;
        while (query.next())
            strokePages.append(query.value(0).toLongLong());
    }
    if (strokePages.size() < count + 4)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray header = file.read(100);
    if (header.size() < 100)
        return false;
    // The page size, big-endian at offset 16; 1 stands for 65536.
    const int stored = (uchar(header[16]) << 8) | uchar(header[17]);
    const qint64 pageSize = stored == 1 ? 65536 : stored;
    const QByteArray garbage(pageSize, char(0xA5));
    const qsizetype first = strokePages.size() / 2 - count / 2;
    for (qsizetype i = first; i < first + count; ++i) {
        if (!file.seek((strokePages[i] - 1) * pageSize) || file.write(garbage) != garbage.size())
            return false;
    }
    return true;
}

} // namespace record::testing
