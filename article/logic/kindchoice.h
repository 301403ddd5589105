// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/codekind.h"
#include "codetables/codestore.h"

#include <QString>

namespace article {

using codetables::CodeKind;

// What choosing a code kind with OptSelCode(0..2) means to the article window: which table gives
// the codes and which folder lists the articles.

// The article folder of a code kind, below the program folder.
[[nodiscard]] QString articleFolderName(CodeKind kind);

// Loads the table of `kind` into `table`: the shuangpin file of `scheme` or the five-stroke file
// below `dataFolder` (with the block index), or the built-in English table; how the load went.
[[nodiscard]] codetables::TableLoad loadCodeTable(CodeKind kind, codetables::CodeTable& table,
    const QString& dataFolder,
    codetables::ShuangpinScheme scheme = codetables::ShuangpinScheme::Ziranma);

} // namespace article
