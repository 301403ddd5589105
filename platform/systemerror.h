// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// The system's description of an error number, naming the path it concerns:
// "No such file or directory: /home/ann/practice". With Chinese descriptions chosen, the common
// errors are described in Chinese ("文件或文件夹不存在: /home/ann/practice"), the rest as the
// system has them.
[[nodiscard]] QString systemErrorText(int errorNumber, const QString& path = {});

// The Chinese description of a common error number (permission denied, no such file or folder, no
// space left, read-only file system, file too large, quota exceeded, too many open files,
// input/output error, a folder where a file was meant, a file where a folder was meant, too many
// links, a name too long); empty for the others.
[[nodiscard]] QString chineseSystemErrorText(int errorNumber);

// A description the system gave (strerror's text, as QFile::errorString has it), in Chinese when
// Chinese descriptions are chosen and it is one of the common errors; else as it is.
[[nodiscard]] QString systemErrorDescription(const QString& systemText);

// Whether systemErrorText and systemErrorDescription describe the common errors in Chinese, for
// the whole process: the programs choose it before their first window, since their messages are
// Chinese; off until then.
void setChineseSystemErrors(bool chinese);

} // namespace platform
