// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/profilename.h"

#include <QList>

namespace record {

namespace {

    // The marks that set the direction of the text after them until they end: left in a name, a
    // right-to-left override turns the name and whatever a window shows after it around.
    bool turnsDirection(char32_t c)
    {
        return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E
            || c == 0x200F || c == 0x061C;
    }

} // namespace

QString profileName(const QString& typed)
{
    QString name;
    qsizetype length = 0; // in characters
    bool space = false; // a space is due before the next character
    for (const uint code : typed.toUcs4()) {
        const auto c = char32_t(code);
        if (turnsDirection(c) || QChar::category(c) == QChar::Other_NotAssigned)
            continue;
        if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control) {
            space = length > 0;
            continue;
        }
        if (length + (space ? 2 : 1) > MaxProfileNameLength)
            break;
        if (space) {
            name += u' ';
            ++length;
            space = false;
        }
        name += QString::fromUcs4(&c, 1);
        ++length;
    }
    return name;
}

} // namespace record
