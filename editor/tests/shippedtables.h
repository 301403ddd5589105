// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/gbk.h"

#include <QFile>
#include <QStringList>

// The tables the installation ships, and what their files must become after an edit, worked out
// line by line on the file's text without the editor's code.

inline QByteArray shippedTable(const QString& name)
{
    QFile file(QStringLiteral(CHORDLET_ASSETS_CODE_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no shipped %s", qPrintable(name));
    return file.readAll();
}

// A code file as its lines, each without its CR LF.
class FileLines {
public:
    explicit FileLines(const QByteArray& bytes)
        : m_lines(platform::decodeGbk(bytes).split(QStringLiteral("\r\n")))
    {
        if (m_lines.last().isEmpty())
            m_lines.removeLast();
    }

    [[nodiscard]] QByteArray bytes() const
    {
        QString text;
        for (const QString& line : m_lines)
            text += line + QStringLiteral("\r\n");
        return platform::encodeGbk(text).value();
    }
    [[nodiscard]] qsizetype size() const { return m_lines.size(); }
    [[nodiscard]] const QStringList& lines() const { return m_lines; }

    // A five-stroke line goes before the first line whose sum is smaller than its own.
    qsizetype insertBySum(const QString& line)
    {
        const int sum = line.section(u':', 2, 2).toInt();
        qsizetype place = 0;
        while (place < m_lines.size() && m_lines[place].section(u':', 2, 2).toInt() >= sum)
            ++place;
        m_lines.insert(place, line);
        return place;
    }
    void append(const QString& line) { m_lines.append(line); }
    // Returns how many lines had the text.
    qsizetype removeText(const QString& text)
    {
        return m_lines.removeIf([&](const QString& line) { return textOf(line) == text; });
    }
    // Gives the first line with the text a new code field.
    void replaceFirstCode(const QString& text, const QString& code)
    {
        for (QString& line : m_lines) {
            if (textOf(line) == text) {
                line = code + line.mid(line.indexOf(u':'));
                return;
            }
        }
        qFatal("no line of %s", qPrintable(text));
    }

private:
    static QString textOf(const QString& line) { return line.section(u':', 1, 1); }
    QStringList m_lines;
};
