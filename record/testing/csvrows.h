// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/csvexport.h"
#include "record/reader.h"

#include <QFile>
#include <QHash>
#include <QStringList>

namespace record::testing {

// The rows of a file that exportRecord wrote, each a map from column to field. Enough for the
// fields the tests write: none holds a comma, a quote or a line break.
inline QList<QHash<QString, QString>> csvRows(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QList<QHash<QString, QString>> rows;
    const QStringList header = lines.value(0).split(u',');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u',');
        QHash<QString, QString> row;
        for (qsizetype j = 0; j < header.size(); ++j)
            row.insert(header[j], fields.value(j));
        rows.append(row);
    }
    return rows;
}

// Exports the record at `recordPath` into `folder` and reads back its strokes.
inline QList<QHash<QString, QString>> exportedStrokes(
    const QString& recordPath, const QString& folder)
{
    RecordReader reader(recordPath);
    if (!reader.open() || !exportRecord(reader, folder))
        return {};
    return csvRows(folder + QStringLiteral("/strokes.csv"));
}

} // namespace record::testing
