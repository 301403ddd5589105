// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/recordfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QString>

namespace record::testing {

// Makes the record at `path` from a dump of a record as an earlier version wrote it (sqlite3's
// .dump with its PRAGMA user_version). Its texts hold no semicolon: the dump is cut at them.
inline bool loadDump(const QString& path, const QString& dumpFile)
{
    QFile dump(dumpFile);
    if (!QDir().mkpath(QFileInfo(path).path()) || !dump.open(QIODevice::ReadOnly))
        return false;
    RecordConnection connection(path);
    if (!connection.db().open())
        return false;
    QSqlQuery query(connection.db());
    for (const QString& statement : QString::fromUtf8(dump.readAll()).split(u';')) {
        if (!statement.trimmed().isEmpty() && !query.exec(statement))
            return false;
    }
    return true;
}

} // namespace record::testing
