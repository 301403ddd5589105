// SPDX-License-Identifier: GPL-3.0-or-later
#include "article/logic/piecesearch.h"

namespace article {

bool InputMatches(QStringView hint, QStringView input, CodeKind kind, bool spaceStruck)
{
    // Bars round the input let only a whole code match: "ab" is not found in "|abc|".
    QString bracketed;
    bracketed.reserve(input.size() + 2);
    bracketed += u'|';
    bracketed += input;
    bracketed += u'|';
    const bool found = hint.contains(bracketed);
    // E.g. a seven-character field with input "abc" and no Space gives false.
    if (found && kind == CodeKind::FiveStroke && hint.size() > 6 && input.size() < 4
        && !spaceStruck)
        return false;
    return found;
}

} // namespace article
