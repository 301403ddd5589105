// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/codestore.h"
#include "platform/gbk.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// A program folder with its "code" folder, and the code files that the tests write into it.
class ProgramFolder {
public:
    ProgramFolder() { QDir(m_root.path()).mkpath(QStringLiteral("code")); }

    [[nodiscard]] QString path() const { return m_root.path(); }
    [[nodiscard]] QString codePath(const QString& name) const
    {
        return m_root.path() + QStringLiteral("/code/") + name;
    }

    bool write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(codePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    bool writeText(const QString& name, const QString& text) const
    {
        return write(name, platform::encodeGbk(text).value());
    }
    [[nodiscard]] QByteArray read(const QString& name) const
    {
        QFile file(codePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_root;
};

// What loads had to tell the learner, in order.
struct Reports {
    QStringList texts;
    void take(const codetables::TableLoad& load)
    {
        if (const QString said = codetables::loadMessage(load); !said.isEmpty())
            texts.append(said);
    }
};

// `count` shuangpin lines "|cN|:字" with CR LF.
inline QString shuangpinLines(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("|c%1|:字\r\n").arg(i);
    return text;
}

// `count` five-stroke lines in falling order; entry i has the sum -i.
inline QString fiveStrokeLines(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("|w%1|:字:%2\r\n").arg(i).arg(-i);
    return text;
}
