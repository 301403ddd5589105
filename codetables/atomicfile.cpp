/*
 * Replaces a file whole or not at all: replaceFile checks the folder and the file, giving each
 * fault a system error text with the path, then writes through QSaveFile, which puts the new bytes
 * in place only on commit; later failures carry QSaveFile's message through fileErrorText.
 */
#include "codetables/atomicfile.h"

#include "ui/core/systemerror.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace codetables {

namespace {

    // Read-only when this process cannot write it, or when no write bit is set for anyone.
    bool markedReadOnly(const QFileInfo& info)
    {
        constexpr auto anyWrite
            = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        return !info.isWritable() || !(info.permissions() & anyWrite);
    }

} // namespace

QString fileErrorText(const QString& errorString, const QString& path)
{
    return errorString + QStringLiteral(": ") + QDir::toNativeSeparators(path);
}

SaveResult replaceFile(const QString& path, QByteArrayView bytes)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return { ui::systemErrorText(ENOENT, folder.filePath()) };
    if (markedReadOnly(folder))
        return { ui::systemErrorText(EACCES, folder.filePath()) };
    if (file.isDir())
        return { ui::systemErrorText(EISDIR, path) };
    // A file not there yet is no fault; only an existing one must be writable.
    if (file.exists() && markedReadOnly(file))
        return { ui::systemErrorText(EACCES, path) };

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return { fileErrorText(out.errorString(), path) };
    if (out.write(bytes.data(), bytes.size()) != bytes.size()) {
        // Taken before cancelWriting, which replaces the error text with its own.
        const QString error = fileErrorText(out.errorString(), path);
        out.cancelWriting();
        return { error };
    }
    if (!out.commit())
        return { fileErrorText(out.errorString(), path) };
    return {};
}

} // namespace codetables
