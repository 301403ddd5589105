// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The schemes of codetables/schemes.json as the file has them, for the tests that hold the build's
// table against it and for what only the file holds (the examples). The test's target defines
// CHORDLET_SCHEME_TABLE, the file's path (CHORDLET_SHUANGPIN_SCHEME_TABLE in CMake).
inline QJsonArray schemesOfTable()
{
    QFile file(QStringLiteral(CHORDLET_SCHEME_TABLE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll())
        .object()
        .value(QStringLiteral("schemes"))
        .toArray();
}

// A field of a scheme's object, "rime.base" for a member of a member.
inline QString schemeField(const QJsonValue& scheme, const QString& path)
{
    QJsonValue value = scheme;
    for (const QString& member : path.split(u'.'))
        value = value.toObject().value(member);
    return value.toString();
}
