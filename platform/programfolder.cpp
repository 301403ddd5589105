// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString programFolder() { return QCoreApplication::applicationDirPath(); }

namespace {

    // A name that exists as written is taken without listing the folder. Otherwise the first entry
    // equal to it ignoring case is taken, with hidden and system entries also searched.
    QString matchingEntry(const QString& folder, const QString& name)
    {
        if (QFileInfo::exists(folder + QLatin1Char('/') + name))
            return name;
        const QStringList entries = QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& entry : entries) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return entry;
        }
        // When nothing matches, or the folder cannot be listed, the name is returned as written so
        // the caller can create it.
        return name;
    }

} // namespace

QString resolveBelow(const QString& folder, const QString& relative)
{
    QString path = folder;
    // Trailing slashes are dropped, but a lone "/" is kept so the root stays a folder: "/data//"
    // becomes "/data", while "/" stays "/".
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // Backslashes become slashes and empty parts are skipped, so "a\\b//c" yields the names a, b
    // and c.
    const QStringList names = QString(relative)
                                  .replace(QLatin1Char('\\'), QLatin1Char('/'))
                                  .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& name : names) {
        // "." and ".." are kept as written and never matched against a listing.
        const QString entry = (name == QLatin1String(".") || name == QLatin1String(".."))
            ? name
            : matchingEntry(path, name);
        // A slash is added only when the path does not already end with one (the root), so "/" and
        // "a" give "/a".
        path += (path.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + entry;
    }
    return path;
}

} // namespace platform
