// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/logic/editinput.h"

#include "editor/logic/editmessages.h"

#include "platform/gbk.h"

namespace editor {

namespace {

    // Only these two are cut; tabs and other whitespace are kept.
    bool isTrimmed(QChar c) { return c == u' ' || c == u'\x3000'; }

    // The length of the character starting at `i`: a surrogate pair counts as one character.
    qsizetype characterLength(QStringView text, qsizetype i)
    {
        // A high surrogate that is last, or that is not followed by a low surrogate, counts as one
        // unit, so a lone surrogate is a character of its own and i never runs past the end.
        return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                                : 1;
    }

} // namespace

QString trimInput(QStringView typed)
{
    // Both ends move inward; on all-blank input, begin meets end and the result is empty. For
    // example, u"\x3000ab " gives begin 1 and end 3, which yields "ab".
    qsizetype begin = 0;
    qsizetype end = typed.size();
    while (begin < end && isTrimmed(typed[begin]))
        ++begin;
    while (end > begin && isTrimmed(typed[end - 1]))
        --end;
    return typed.sliced(begin, end - begin).toString();
}

QString keyText(const QString& inputText, CodeKind selected)
{
    if (selected == CodeKind::FiveStroke || inputText.isEmpty())
        return inputText;
    // Takes the whole surrogate pair when the text starts with one; for example, "中国" gives "中".
    return inputText.first(characterLength(inputText, 0));
}

QString storedCode(QStringView inputCode)
{
    return QLatin1Char('|') + inputCode.toString() + QLatin1Char('|');
}

QString unwritableInput(QStringView value, QStringView field)
{
    // The whole value is scanned for separators before any GBK check, so a value with both faults
    // gets the separator message.
    for (const QChar c : value) {
        if (c == u':' || c == u'\r' || c == u'\n')
            return fieldHasSeparator(field);
    }
    for (qsizetype i = 0; i < value.size();) {
        const QStringView character = value.sliced(i, characterLength(value, i));
        // Each character is tested alone, so the message names the first one outside GBK.
        if (!platform::canEncodeGbk(character))
            return fieldNotGbk(field, character);
        i += character.size();
    }
    return {};
}

} // namespace editor
