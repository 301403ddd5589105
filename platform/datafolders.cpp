#include "platform/datafolders.h"

#include "platform/programfolder.h"
#include "platform/systemerror.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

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

    // Copies `from` to `to` where `to` is missing, through a temporary name so that a copy cut
    // short never stands as the learner's file. Returns the failure, or an empty text.
    QString copyWhereMissing(const QString& from, const QString& to)
    {
        if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
            return {};
        const QString folder = QFileInfo(to).path();
        if (!QDir().mkpath(folder))
            return systemErrorText(QFileInfo::exists(folder) ? ENOTDIR : EACCES, folder);
        const QString partial = to + QStringLiteral(".copying");
        QFile::remove(partial);
        QFile source(from);
        if (!source.copy(partial)) {
            QFile::remove(partial);
            return source.errorString() + QStringLiteral(": ") + QDir::toNativeSeparators(to);
        }
        // Writable by the learner, whatever the shipped file's permissions.
        QFile::setPermissions(partial,
            QFile::permissions(partial) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (!QFile::rename(partial, to)) {
            QFile::remove(partial);
            return systemErrorText(EACCES, to);
        }
        return {};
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
    const QString shipped = QDir::cleanPath(folder + QStringLiteral("/../share/chordlet"));
    if (holdsData(shipped))
        return { QDir::cleanPath(learnerFolder), shipped, true };
    return { folder, folder, false };
}

DataLayout runningDataLayout() { return dataLayout(programFolder(), learnerDataFolder()); }

QStringList learnerDataNames()
{
    return { QStringLiteral("code/SpellCode.txt"), QStringLiteral("code/fiveCode.txt"),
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

QString dataFolderHolding(
    const QString& learnerFolder, const QString& shippedFolder, const QString& name)
{
    if (shippedFolder.isEmpty() || QFileInfo(resolveBelow(learnerFolder, name)).isDir())
        return learnerFolder;
    return shippedFolder;
}

} // namespace platform
