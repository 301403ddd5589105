// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/systemerror.h"

#include <QDir>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

    // Atomic because the choice may be set on one thread and read on another. It is off until set.
    std::atomic<bool> chineseErrors { false };

} // namespace

QString chineseSystemErrorText(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    // Both numbers get the same text, so a description of either maps back to EACCES, the first
    // listed.
    case EPERM: return QStringLiteral("没有权限");
    case ENOENT: return QStringLiteral("文件或文件夹不存在");
    case ENOSPC: return QStringLiteral("磁盘空间不足");
    case EROFS: return QStringLiteral("只读文件系统");
    case EFBIG: return QStringLiteral("文件过大");
    case EDQUOT: return QStringLiteral("超出磁盘配额");
    case EMFILE: return QStringLiteral("打开的文件过多");
    case ENFILE: return QStringLiteral("系统中打开的文件过多");
    case EIO: return QStringLiteral("输入/输出错误");
    case EISDIR: return QStringLiteral("是文件夹，不是文件");
    case ENOTDIR: return QStringLiteral("路径中有一部分不是文件夹");
    case ELOOP: return QStringLiteral("符号链接层数过多");
    case ENAMETOOLONG: return QStringLiteral("文件名过长");
    default: break;
    }
    // Empty tells callers to fall back to the system's own text.
    return {};
}

void setChineseSystemErrors(bool chinese) { chineseErrors.store(chinese); }

QString systemErrorDescription(const QString& systemText)
{
    if (!chineseErrors.load())
        return systemText;
    // Finds the error by comparing the given text with strerror of each listed number. A text that
    // is not an exact match, for example one with a path appended, stays as it is.
    for (int errorNumber : { EACCES, EPERM, ENOENT, ENOSPC, EROFS, EFBIG, EDQUOT, EMFILE, ENFILE,
             EIO, EISDIR, ENOTDIR, ELOOP, ENAMETOOLONG }) {
        if (systemText == QString::fromLocal8Bit(std::strerror(errorNumber)))
            return chineseSystemErrorText(errorNumber);
    }
    return systemText;
}

QString systemErrorText(int errorNumber, const QString& path)
{
    QString text;
    if (chineseErrors.load())
        text = chineseSystemErrorText(errorNumber);
    // Falls back to strerror when Chinese is off or the number has no Chinese text.
    if (text.isEmpty())
        text = QString::fromLocal8Bit(std::strerror(errorNumber));
    if (!path.isEmpty())
        text += QStringLiteral(": ") + QDir::toNativeSeparators(path);
    return text;
}

} // namespace platform
