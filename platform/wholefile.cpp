#include "platform/wholefile.h"

#include "platform/systemerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace platform {

namespace {

    bool markedReadOnly(const QFileInfo& info)
    {
        constexpr auto anyWrite
            = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        return !info.isWritable() || !(info.permissions() & anyWrite);
    }

} // namespace

bool isMarkedReadOnly(const QString& path) { return markedReadOnly(QFileInfo(path)); }

QString fileErrorText(const QString& errorString, const QString& path)
{
    return systemErrorDescription(errorString) + QStringLiteral(": ")
        + QDir::toNativeSeparators(path);
}

FileBytes readWholeFile(const QString& path)
{
    if (QFileInfo(path).isDir())
        return { {}, platform::systemErrorText(EISDIR, path) };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { {}, fileErrorText(file.errorString(), path) };
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return { {}, fileErrorText(file.errorString(), path) };
    return { std::move(bytes), {} };
}

SaveResult replaceFile(const QString& path, QByteArrayView bytes)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return { platform::systemErrorText(ENOENT, folder.filePath()) };
    if (markedReadOnly(folder))
        return { platform::systemErrorText(EACCES, folder.filePath()) };
    if (file.isDir())
        return { platform::systemErrorText(EISDIR, path) };
    if (file.exists() && markedReadOnly(file))
        return { platform::systemErrorText(EACCES, path) };

    QSaveFile out(path);
    // Unbuffered, so that a refused write reports the system's reason at once rather than in a
    // later flush that loses it.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return { fileErrorText(out.errorString(), path) };
    // A short write carries no reason; the write after it fails with the system's.
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 count = out.write(bytes.data() + written, bytes.size() - written);
        if (count <= 0) {
            const QString error = fileErrorText(out.errorString(), path);
            out.cancelWriting();
            return { error };
        }
        written += count;
    }
    if (!out.commit())
        return { fileErrorText(out.errorString(), path) };
    return {};
}

} // namespace platform
