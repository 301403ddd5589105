// SPDX-License-Identifier: GPL-3.0-or-later
#include "article/logic/kindchoice.h"

namespace article {

QString articleFolderName(CodeKind kind)
{
    switch (kind) {
    case CodeKind::Shuangpin: return QStringLiteral("Spellfile");
    case CodeKind::FiveStroke: return QStringLiteral("wbfile");
    case CodeKind::English: return QStringLiteral("Englishfile");
    }
    return {};
}

void loadCodeTable(CodeKind kind, codetables::CodeTable& table, const QString& dataFolder,
    const codetables::Reporter& report, codetables::ShuangpinScheme scheme)
{
    switch (kind) {
    case CodeKind::Shuangpin: codetables::LoadSpellData(table, dataFolder, report, scheme); break;
    case CodeKind::FiveStroke:
        codetables::LoadFiveData(table, dataFolder, codetables::FiveStrokeForm::Blocks, report);
        break;
    case CodeKind::English: codetables::LoadEnglishData(table); break;
    }
}

} // namespace article
