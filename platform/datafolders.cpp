// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/datafolders.h"

#include "platform/programfolder.h"

#include "generated/shuangpintablefiles.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

    // XDG requires an absolute path, so an empty or relative variable falls back to the home
    // folder. For example, with XDG_DATA_HOME unset the result is ~/.local/share/chordlet.
    QString xdgFolder(const char* variable, const QString& fallbackUnderHome)
    {
        QString base = qEnvironmentVariable(variable);
        if (base.isEmpty() || QDir::isRelativePath(base))
            base = QDir::homePath() + u'/' + fallbackUnderHome;
        return QDir::cleanPath(base + QStringLiteral("/chordlet"));
    }

    // Whether `folder` holds the data folders: their code tables at least.
    bool holdsData(const QString& folder)
    {
        // Only a "code" folder is required; an empty one still counts.
        return QFileInfo(resolveBelow(folder, QStringLiteral("code"))).isDir();
    }

    bool isWritableFolder(const QString& folder)
    {
        const QFileInfo info(folder);
        return info.isDir() && info.isWritable();
    }

    bool holdsBothTables(const QString& folder)
    {
        return QFileInfo(resolveBelow(folder, QStringLiteral("code/SpellCode.txt"))).isFile()
            && QFileInfo(resolveBelow(folder, QStringLiteral("code/fiveCode.txt"))).isFile();
    }

} // namespace

QString learnerDataFolder() { return xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")); }

QString learnerSettingsFile()
{
    return xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config"))
        + QStringLiteral("/chordlet.ini");
}

// If the program folder has the data and is writable, it serves both roles and is not installed.
// If it has the data but is read-only, the learner folder takes the writes. Otherwise the shipped
// folder, one level up and then below ShippedFolderBelowPrefix, is tried. With no data found
// anywhere, the program folder is returned on its own.
DataLayout dataLayout(const QString& programFolder, const QString& learnerFolder)
{
    const QString folder = QDir::cleanPath(programFolder);
    if (holdsData(folder)) {
        if (isWritableFolder(folder))
            return { folder, folder, false };
        return { QDir::cleanPath(learnerFolder), folder, true };
    }
    const QString shipped
        = QDir::cleanPath(folder + QStringLiteral("/../") + ShippedFolderBelowPrefix.toString());
    if (holdsData(shipped))
        return { QDir::cleanPath(learnerFolder), shipped, true };
    return { folder, folder, false };
}

DataLayout runningDataLayout() { return dataLayout(programFolder(), learnerDataFolder()); }

QStringList learnerDataNames()
{
    // The shuangpin table of every scheme: each keeps the learner's edits of its own.
    QStringList names;
    for (QStringView file : ShuangpinTableFiles)
        names << QStringLiteral("code/%1").arg(file);
    return names << QStringLiteral("code/fiveCode.txt") << QStringLiteral("练习文件");
}

DataLayout readableLayout(const DataLayout& layout)
{
    // Reading switches to the shipped folder only for an installed layout whose learner folder
    // lacks a table that the shipped folder has, for instance after copying failed.
    if (!layout.installed || holdsBothTables(layout.learnerFolder)
        || !holdsBothTables(layout.shippedFolder))
        return layout;
    return { layout.shippedFolder, layout.shippedFolder, true };
}

QString learnerCopyProblemText(const QStringList& failures, bool readingShipped)
{
    if (failures.isEmpty())
        return {};
    // A folder that cannot be made fails every file below it alike; the first reasons say it.
    QStringList reasons = failures;
    // Only the first three different reasons are listed, but the count covers every failure. Five
    // files failing for one reason give one line and no count, since one reason is not more than
    // three.
    reasons.removeDuplicates();
    constexpr qsizetype Shown = 3;
    QString text = QStringLiteral("不能在你的数据文件夹中复制编码库与练习文件:\n")
        + reasons.mid(0, Shown).join(u'\n');
    if (reasons.size() > Shown)
        text += QStringLiteral("\n……(共%1个文件)").arg(failures.size());
    if (readingShipped)
        text += QStringLiteral("\n\n现在读取安装时带来的编码库与练习文件;对编码库的改动不能保存。");
    return text;
}

QString dataFolderHolding(
    const QString& learnerFolder, const QString& shippedFolder, const QString& name)
{
    // The learner folder wins when it holds `name` as a folder or when no shipped folder is given.
    if (shippedFolder.isEmpty() || QFileInfo(resolveBelow(learnerFolder, name)).isDir())
        return learnerFolder;
    return shippedFolder;
}

} // namespace platform
