#pragma once

#include "codetables/codestore.h"

#include <QString>

namespace article {

// The code kind of the article window, selected by OptSelCode(0..2): which table gives the codes
// and which folder lists the articles.
enum class CodeKind { Shuangpin = 0, FiveStroke = 1, English = 2 };

inline constexpr int kCodeKinds = 3;

// The article folder of a code kind, below the program folder.
[[nodiscard]] QString articleFolderName(CodeKind kind);

// Loads the table of `kind` into `table`: the shuangpin or five-stroke file below `programFolder`
// (with the block index), or the built-in English table. The loads report their own warnings and
// failures through `report` and pass none on.
void loadCodeTable(CodeKind kind, codetables::CodeTable& table, const QString& programFolder,
    const codetables::Reporter& report);

} // namespace article
