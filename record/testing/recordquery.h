// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/recordfile.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace record::testing {

// Reads one number from the record at `path` behind the program's back; -1 when it cannot.
inline qint64 scalar(const QString& path, const QString& sql)
{
    RecordConnection connection(path);
    if (!connection.db().open())
        return -1;
    QSqlQuery query(connection.db());
    if (!query.exec(sql) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

} // namespace record::testing
