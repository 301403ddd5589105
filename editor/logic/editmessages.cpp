// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/logic/editmessages.h"

namespace editor {

namespace {

    // Any kind other than FiveStroke is named as the shuangpin table.
    QString tableName(CodeKind selected)
    {
        return selected == CodeKind::FiveStroke ? QStringLiteral("五笔库")
                                                : QStringLiteral("双拼库");
    }

    QString bracketed(QStringView key)
    {
        // The shared tail of all three questions, which closes the key in brackets.
        return QLatin1Char('[') + key.toString() + QStringLiteral("] 的编码吗?");
    }

} // namespace

QString addQuestion(CodeKind selected, QStringView key)
{
    return QStringLiteral("你确定要向") + tableName(selected) + QStringLiteral("加添加:")
        + bracketed(key);
}

QString deleteQuestion(CodeKind selected, QStringView key)
{
    return QStringLiteral("你确定要删除") + tableName(selected) + QStringLiteral("中:")
        + bracketed(key);
}

QString changeQuestion(CodeKind selected, QStringView key)
{
    return QStringLiteral("你确定更改") + tableName(selected) + QStringLiteral("中:")
        + bracketed(key);
}

QString notFound(QStringView key)
{
    return QStringLiteral("没找到 ") + key.toString() + QStringLiteral("的编码!");
}

QString saveFailed(const QString& systemError)
{
    return QStringLiteral("保存失败,编码库未改动:") + systemError;
}

QString tableReloaded(CodeKind selected)
{
    return tableName(selected) + QStringLiteral("文件已被别处改动,已重新读入.");
}

QString tableNotLoaded(CodeKind selected, codetables::ShuangpinScheme scheme)
{
    // Only the shuangpin message names its file through shuangpinFileName; the five-stroke file
    // name is written in the text, so scheme plays no part there.
    return selected == CodeKind::FiveStroke
        ? QStringLiteral(
            "五笔库没有完整读入,不能修改.请检查code文件夹中的fiveCode.txt,再选一次\"操作五笔库\".")
        : QStringLiteral("双拼库没有完整读入,不能修改.请检查code文件夹中的%1,"
                         "再选一次\"操作双拼库\".")
              .arg(codetables::shuangpinFileName(scheme));
}

QString fieldHasSeparator(QStringView field)
{
    return field.toString() + QStringLiteral("中不能有\":\"或换行,编码库存不下,请改好再试.");
}

QString fieldNotGbk(QStringView field, QStringView character)
{
    // A two-unit character is joined from its surrogates, and a single unit, a lone surrogate
    // included, is taken as its own code point.
    const char32_t point = character.size() == 2
        ? QChar::surrogateToUcs4(character[0], character[1])
        : char32_t(character[0].unicode());
    // A lone surrogate shows as nothing useful; its number says what it is.
    const QString shown = character[0].isSurrogate() && character.size() == 1
        ? QString()
        : QLatin1Char('[') + character.toString() + QStringLiteral("] ");
    // The code point is padded with zeros to at least four hex digits and upper-cased, so 0xe9
    // shows as U+00E9 and 0x1f600 shows as U+1F600.
    return field.toString() + QStringLiteral("中的 ") + shown
        + QStringLiteral("(U+%1) 不是GBK字符,编码库存不下,请改好再试.")
              .arg(quint32(point), 4, 16, QLatin1Char('0'))
              .toUpper();
}

QString fiveStrokeTableFull(int entries)
{
    // The count is inserted in decimal; the editor passes the limit itself.
    return QStringLiteral("五笔库已有%1条编码,练习程序最多只能读入这么多,请先删除不用的词再添加.")
        .arg(entries);
}

} // namespace editor
