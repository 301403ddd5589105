// SPDX-License-Identifier: GPL-3.0-or-later
#include "article/logic/kindchoice.h"

namespace article {

QString articleFolderName(CodeKind kind)
{
    // Each kind has its own folder; a value outside the three enumerators falls out of the switch
    // to an empty name.
    switch (kind) {
    case CodeKind::Shuangpin: return QStringLiteral("Spellfile");
    case CodeKind::FiveStroke: return QStringLiteral("wbfile");
    case CodeKind::English: return QStringLiteral("Englishfile");
    }
    return {};
}

codetables::TableLoad loadCodeTable(CodeKind kind, codetables::CodeTable& table,
    const QString& dataFolder, codetables::ShuangpinScheme scheme)
{
    switch (kind) {
    case CodeKind::Shuangpin: return codetables::LoadSpellData(table, dataFolder, scheme);
    case CodeKind::FiveStroke:
        return codetables::LoadFiveData(table, dataFolder, codetables::FiveStrokeForm::Blocks);
    // English needs no file: it leaves the switch, as does any value outside the enumerators, and
    // loads the built-in table, which is reported as loaded.
    case CodeKind::English: break;
    }
    codetables::LoadEnglishData(table);
    return codetables::TableLoaded {};
}

} // namespace article
