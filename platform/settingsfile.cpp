// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settingsfile.h"

#include "platform/systemerror.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace platform {

namespace {

    // The group a "[name]" line opens; QSettings keeps the keys outside any group in "[General]".
    QString groupName(QStringView header)
    {
        const QString name = QString::fromUtf8(
            QByteArray::fromPercentEncoding(header.sliced(1, header.size() - 2).toUtf8()));
        return name == QLatin1String("General") ? QString() : name;
    }

    // The values of a "key=value" line's value as QSettings unescapes them: quotes group, a
    // backslash escapes, a comma outside quotes parts a list, a ';' outside quotes starts a
    // comment, and spaces at the ends of an unquoted value do not count.
    QStringList unescapedValues(QStringView text)
    {
        QStringList values;
        QString current;
        qsizetype kept = 0; // the length of `current` up to its last quoted or non-space character
        bool quoted = false;
        const auto endValue = [&] {
            current.truncate(kept);
            values << current;
            current.clear();
            kept = 0;
        };
        qsizetype i = 0;
        while (i < text.size() && text[i].isSpace())
            ++i;
        for (; i < text.size(); ++i) {
            const QChar ch = text[i];
            if (ch == u'"') {
                quoted = !quoted;
                kept = current.size();
                continue;
            }
            if (ch == u'\\' && i + 1 < text.size()) {
                const QChar next = text[++i];
                switch (next.unicode()) {
                case 'n': current += u'\n'; break;
                case 'r': current += u'\r'; break;
                case 't': current += u'\t'; break;
                default: current += next; break;
                }
                kept = current.size();
                continue;
            }
            if (!quoted && ch == u';')
                break;
            if (!quoted && ch == u',') {
                endValue();
                while (i + 1 < text.size() && text[i + 1].isSpace())
                    ++i;
                continue;
            }
            current += ch;
            if (quoted || !ch.isSpace())
                kept = current.size();
        }
        endValue();
        return values;
    }

} // namespace

SettingsFile SettingsFile::fromBytes(const QByteArray& bytes)
{
    SettingsFile file;
    QString group;
    const QString text = QString::fromUtf8(bytes);
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString trimmed = line.trimmed();
        Line kept { line, group, {} };
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']') && trimmed.size() >= 2) {
            group = groupName(trimmed);
            kept.group = group;
        } else if (!trimmed.startsWith(u';') && !trimmed.startsWith(u'#')) {
            const qsizetype equals = trimmed.indexOf(u'=');
            if (equals > 0)
                kept.key = trimmed.first(equals).trimmed();
        }
        file.m_lines.append(kept);
    }
    return file;
}

QString SettingsFile::value(const QString& group, const QString& key) const
{
    for (auto line = m_lines.crbegin(); line != m_lines.crend(); ++line) {
        if (line->group != group || line->key != key)
            continue;
        const QStringView text = line->text;
        const QStringList values = unescapedValues(text.sliced(text.indexOf(u'=') + 1));
        if (values.size() != 1)
            return {};
        QString value = values.first();
        // A value QSettings wrote for something other than text, or "@" doubled.
        if (value.startsWith(u'@'))
            return value.startsWith(QLatin1String("@@")) ? value.sliced(1) : QString();
        if (value.isNull())
            value = QLatin1String("");
        return value;
    }
    return {};
}

void SettingsFile::setValue(const QString& group, const QString& key, const QString& text)
{
    const QString line = key + u'=' + text;
    bool found = false;
    qsizetype last = -1; // the group's last line that is not blank
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].group != group)
            continue;
        // Every line of the key, so that whichever a reader takes holds the new value.
        if (m_lines[i].key == key) {
            m_lines[i].text = line;
            found = true;
        }
        if (!m_lines[i].text.trimmed().isEmpty())
            last = i;
    }
    if (found)
        return;
    if (last >= 0 || group.isEmpty()) {
        m_lines.insert(last + 1, { line, group, key });
        return;
    }
    if (!m_lines.isEmpty() && !m_lines.last().text.trimmed().isEmpty())
        m_lines.append({ QString(), m_lines.last().group, {} });
    m_lines.append({ u'[' + group + u']', group, {} });
    m_lines.append({ line, group, key });
}

QByteArray SettingsFile::bytes() const
{
    QByteArray bytes;
    for (const Line& line : m_lines)
        bytes += line.text.toUtf8() + '\n';
    return bytes;
}

SettingsRead readSettingsFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return SettingsFile();
    const FileBytes file = readWholeFile(path, SettingsFile::MaxBytes);
    if (!file.ok())
        return Failure { file.message() };
    return SettingsFile::fromBytes(file.value());
}

SaveResult writeSettingsFile(const QString& path, const SettingsFile& settings)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return Failure { systemErrorText(QFileInfo::exists(folder) ? ENOTDIR : EACCES, folder) };
    return replaceFile(path, settings.bytes());
}

} // namespace platform
