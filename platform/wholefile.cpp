// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wholefile.h"

#include "platform/systemerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace platform {

namespace {

    // Two tests, either enough: isWritable is false when this user may not write, and the mask is
    // empty when no write bit is set for anyone. A file of mode 0444 is therefore read-only even
    // for root, for whom isWritable can be true.
    bool markedReadOnly(const QFileInfo& info)
    {
        constexpr auto anyWrite
            = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        return !info.isWritable() || !(info.permissions() & anyWrite);
    }

} // namespace

bool isMarkedReadOnly(const QString& path) { return markedReadOnly(QFileInfo(path)); }

// Only the access check tells a read-only file system from a plain permission refusal. It is tried
// on Unix alone, and every other case falls back to EACCES.
int readOnlyErrorNumber(const QString& path)
{
#if defined(Q_OS_UNIX)
    // errno is read only after access has failed, so it holds that call's reason.
    if (::access(QFile::encodeName(path).constData(), W_OK) != 0 && errno == EROFS)
        return EROFS;
#endif
    return EACCES;
}

QString fileErrorText(const QString& errorString, const QString& path)
{
    return systemErrorDescription(errorString) + QStringLiteral(": ")
        + QDir::toNativeSeparators(path);
}

// The largest whole unit is chosen, and megabytes are tried first: 4194304 gives "4MB", 524288
// gives "512KB", 1048576 gives "1MB" (not "1024KB"), while 1536 and 0 give "1536 bytes" and "0
// bytes".
QString byteCountText(qint64 maxBytes)
{
    constexpr qint64 KB = 1024, MB = 1024 * KB;
    if (maxBytes >= MB && maxBytes % MB == 0)
        return QStringLiteral("%1MB").arg(maxBytes / MB);
    if (maxBytes >= KB && maxBytes % KB == 0)
        return QStringLiteral("%1KB").arg(maxBytes / KB);
    return QStringLiteral("%1 bytes").arg(maxBytes);
}

namespace {

    QString notRegularText() { return QStringLiteral("不是普通文件,不能读取"); }

    QString tooLargeText(qint64 maxBytes)
    {
        return QStringLiteral("文件太大了(超过%1),不能读取").arg(byteCountText(maxBytes));
    }

    // Why a file described by `info` is refused for what it is; empty when it is not.
    QString refusal(const QFileInfo& info, qint64 maxBytes)
    {
        // A file that does not exist goes on to the open, which says so in the system's words.
        if (info.exists() && !info.isFile() && !info.isDir())
            return fileErrorText(notRegularText(), info.filePath());
        // Only a regular file is measured. A folder, or a path with nothing there, yields an empty
        // refusal and is left to the open.
        if (info.isFile() && info.size() > maxBytes)
            return fileErrorText(tooLargeText(maxBytes), info.filePath());
        return {};
    }

} // namespace

QString refusalOf(const QString& path, qint64 maxBytes)
{
    return refusal(QFileInfo(path), maxBytes);
}

FileBytes readWholeFile(const QString& path, qint64 maxBytes)
{
    const QFileInfo info(path);
    // A folder passes refusal, so it is caught here with the system's EISDIR text, not marked
    // refused.
    if (info.isDir())
        return FileFailure { { platform::systemErrorText(EISDIR, path) } };
    if (QString why = refusal(info, maxBytes); !why.isEmpty())
        return FileFailure { { std::move(why) }, true };

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileFailure { { fileErrorText(file.errorString(), path) } };
    QByteArray bytes;
    // The size is known to be within the bound here, since refusal would have caught a larger
    // file.
    bytes.reserve(info.size());
    // In pieces, so that a file that grows while it is read costs no more than its bound.
    constexpr qint64 PieceSize = 64 * 1024;
    char piece[PieceSize];
    for (;;) {
        // Each piece is checked against the bound before it is appended, so the bytes never exceed
        // maxBytes. A file of exactly maxBytes bytes is read. With a bound of 100000, a file that
        // grows fails at the second piece, since 65536 + 65536 = 131072 is more than 100000.
        const qint64 count = file.read(piece, PieceSize);
        if (count < 0)
            return FileFailure { { fileErrorText(file.errorString(), path) } };
        if (count == 0)
            break;
        if (bytes.size() + count > maxBytes)
            return FileFailure { { fileErrorText(tooLargeText(maxBytes), path) }, true };
        bytes.append(piece, count);
    }
    return bytes;
}

QString writeWhole(QIODevice& file, QByteArrayView bytes)
{
    // Empty bytes skip the loop and succeed. A short write only advances `written`, and the next
    // write reports the reason. A count of zero stops the loop as well, so it cannot spin.
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.data() + written, bytes.size() - written);
        if (count <= 0)
            return file.errorString();
        written += count;
    }
    return {};
}

// The checks run from the folder down to the file, so a missing or read-only folder is named
// before anything about the file. All are done before QSaveFile makes its new file beside the old
// one.
SaveResult replaceFile(const QString& path, QByteArrayView bytes)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return Failure { platform::systemErrorText(ENOENT, folder.filePath()) };
    if (markedReadOnly(folder))
        return Failure { platform::systemErrorText(
            readOnlyErrorNumber(folder.filePath()), folder.filePath()) };
    if (file.isDir())
        return Failure { platform::systemErrorText(EISDIR, path) };
    // exists and isFile follow links, so a link to a regular file passes and its target is what
    // gets replaced.
    if (file.exists() && !file.isFile())
        return Failure { fileErrorText(QStringLiteral("不是普通文件,不能写入"), path) };
    if (file.exists() && markedReadOnly(file))
        return Failure { platform::systemErrorText(readOnlyErrorNumber(path), path) };

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failure { fileErrorText(out.errorString(), path) };
    if (const QString error = writeWhole(out, bytes); !error.isEmpty()) {
        // Cancelling makes the save file drop what was written instead of renaming it, so the old
        // file stays as it was.
        out.cancelWriting();
        return Failure { fileErrorText(error, path) };
    }
    // Only here does the new file take the old one's place. A failure here also leaves the old
    // file.
    if (!out.commit())
        return Failure { fileErrorText(out.errorString(), path) };
    return {};
}

} // namespace platform
