// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "article/logic/codeindex.h"
#include "article/logic/piecesearch.h"

namespace article {

// The code hints of the article window over Chordlet's code table: the lookups, the next target
// piece and its hint. The index follows the table: it is built again at the first lookup after
// the table was reloaded, by whoever reloaded it.
class CodeHints {
public:
    explicit CodeHints(const codetables::CodeTable& table);

    // The code field of the first entry whose text is `text`, or empty text.
    [[nodiscard]] QString FindCode(QStringView text);
    // The same for a five-stroke table, through its block index.
    [[nodiscard]] QString FindFiveCode(QStringView text);

    [[nodiscard]] std::optional<Piece> findPiece(CodeKind kind, QStringView source, qsizetype from);
    // The hint of a piece that findPiece has just given.
    [[nodiscard]] QString hint(CodeKind kind, QStringView source, const Piece& piece) const;

    // The index as it stands for the table now.
    [[nodiscard]] const CodeIndex& index();

private:
    const codetables::CodeTable& m_table;
    CodeIndex m_index;
};

} // namespace article
