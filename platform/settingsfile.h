// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/wholefile.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// A settings file in the INI form that QSettings writes: "[group]" lines, then "key=value" lines.
// It is read through the bounded regular-file reader and replaced whole, so that a pipe, a device
// or a folder in its place is said, never waited on, read without end or written over. Values are
// read as QSettings reads its own plain values (a quoted value loses its quotes and escapes, a
// ';' outside quotes starts a comment); lines it does not change, comments and groups of others
// included, are written back as they were.
class SettingsFile {
public:
    // A settings file is a few lines; anything larger is not one.
    static constexpr qint64 MaxBytes = 64 * 1024;

    // The text of `group`'s `key`; null when the file has none, or a list of values there.
    [[nodiscard]] QString value(const QString& group, const QString& key) const;
    // Sets `key` of `group` to `text`, a plain value of letters, digits, '-' and '_'.
    void setValue(const QString& group, const QString& key, const QString& text);

    // The file as it would be written.
    [[nodiscard]] QByteArray bytes() const;
    [[nodiscard]] static SettingsFile fromBytes(const QByteArray& bytes);

private:
    struct Line {
        QString text;
        QString group; // of the group it belongs to
        QString key; // empty for what is no "key=value" line
    };
    QList<Line> m_lines;
};

// The settings read from the file at `path`, or why they were not: a missing file reads as an
// empty one, and anything else that cannot be read (no regular file, too large, a folder, a read
// that failed) is said in the failure's message, in Chinese, naming the file.
using SettingsRead = Result<SettingsFile>;
[[nodiscard]] SettingsRead readSettingsFile(const QString& path);

// Replaces the file at `path` with `settings`, making its folder where it is missing.
SaveResult writeSettingsFile(const QString& path, const SettingsFile& settings);

} // namespace platform
