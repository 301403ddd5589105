// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/datafolders.h"

#include "platform/programfolder.h"
#include "platform/systemerror.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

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
        return QFileInfo(resolveBelow(folder, QStringLiteral("code"))).isDir();
    }

    bool isWritableFolder(const QString& folder)
    {
        const QFileInfo info(folder);
        return info.isDir() && info.isWritable();
    }

    // The error number that `code` stands for, as systemErrorText takes it.
    int errorNumber(const std::error_code& code)
    {
        const std::error_condition condition = code.default_error_condition();
        return condition.category() == std::generic_category() ? condition.value() : EIO;
    }

    // Copies `from` to `to` where `to` is missing, through a temporary name so that a copy cut
    // short never stands as the learner's file. Returns the failure with the system's reason (a
    // read-only or full disk, say), or an empty text.
    QString copyWhereMissing(const QString& from, const QString& to)
    {
        if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
            return {};
        const QFileInfo target(to);
        std::error_code error;
        std::filesystem::create_directories(QFileInfo(target.path()).filesystemFilePath(), error);
        if (error)
            return systemErrorText(errorNumber(error), target.path());
        const QString partial = to + QStringLiteral(".copying");
        QFile::remove(partial);
        std::filesystem::copy_file(
            QFileInfo(from).filesystemFilePath(), QFileInfo(partial).filesystemFilePath(), error);
        if (error) {
            QFile::remove(partial);
            return systemErrorText(errorNumber(error), to);
        }
        // Writable by the learner, whatever the shipped file's permissions.
        QFile::setPermissions(partial,
            QFile::permissions(partial) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile copy(partial);
        if (!copy.rename(to)) {
            QFile::remove(partial);
            // Another start of the programs made it meanwhile: theirs stands.
            if (QFileInfo::exists(to))
                return {};
            return fileErrorText(copy.errorString(), to);
        }
        return {};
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
    // The shuangpin tables of the other schemes too: each keeps the learner's edits of its own.
    return { QStringLiteral("code/SpellCode.txt"), QStringLiteral("code/SpellCode-flypy.txt"),
        QStringLiteral("code/SpellCode-mspy.txt"), QStringLiteral("code/SpellCode-pyjj.txt"),
        QStringLiteral("code/SpellCode-abc.txt"), QStringLiteral("code/fiveCode.txt"),
        QStringLiteral("练习文件") };
}

QStringList copyMissingLearnerFiles(const DataLayout& layout)
{
    QStringList failures;
    if (!layout.installed)
        return failures;
    for (const QString& name : learnerDataNames()) {
        const QString shipped = resolveBelow(layout.shippedFolder, name);
        const QFileInfo info(shipped);
        QStringList files;
        if (info.isDir()) {
            QDirIterator it(shipped, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << QDir(shipped).relativeFilePath(it.next());
            files.sort();
        } else if (info.isFile()) {
            files << QString();
        }
        for (const QString& file : files) {
            const QString relative = file.isEmpty() ? name : name + u'/' + file;
            const QString failure = copyWhereMissing(resolveBelow(layout.shippedFolder, relative),
                resolveBelow(layout.learnerFolder, relative));
            if (!failure.isEmpty())
                failures << failure;
        }
    }
    return failures;
}

DataLayout readableLayout(const DataLayout& layout)
{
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
    if (shippedFolder.isEmpty() || QFileInfo(resolveBelow(learnerFolder, name)).isDir())
        return learnerFolder;
    return shippedFolder;
}

} // namespace platform
