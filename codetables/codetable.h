// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/codekind.h"
#include "codetables/shuangpinscheme.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace codetables {

// One stretch of the practice program's five-stroke block index: the entry at `Start` opens the
// block and `Sum` is that entry's AnsiSum.
struct CodeBlock {
    qint32 Sum = 0;
    qint32 Start = 0;
    friend bool operator==(const CodeBlock&, const CodeBlock&) = default;
};

// 200 blocks of 400 entries and the closing record: the practice program takes at most 80,000
// five-stroke entries.
inline constexpr int BlockSize = 400;
inline constexpr int BlockRecords = 201;
inline constexpr int MaxBlockEntries = BlockSize * (BlockRecords - 1);

// One code table in memory. Entry i, for i = 0..LastIndex, is Texts[i] with Codes[i] (and, in the
// editor's five-stroke table, AnsiSums[i]). An entry with an empty code is one the editor deleted:
// it keeps its index until the next load and no save writes it.
struct CodeTable {
    QStringList Texts;
    QStringList Codes;
    qint32 LastIndex = -1;

    // The editor's five-stroke table: the AnsiSum of each entry.
    QList<qint32> AnsiSums;

    // The practice program's five-stroke table: Blocks[b] for b < BlockCount opens block b,
    // Blocks[BlockCount] closes the last block with the last entry's index and sum.
    std::array<CodeBlock, BlockRecords> Blocks {};
    qint16 BlockCount = 0;

    // Set by each load that reached its file: the kind it loaded, and whether it read the whole
    // file. A table whose load failed halfway holds the entries read until then; it is not
    // complete, and the saves refuse to write it over the whole file.
    std::optional<CodeKind> kind;
    bool complete = true;
    // The shuangpin scheme whose file the last shuangpin load read: the file its save writes.
    ShuangpinScheme scheme = ShuangpinScheme::Ziranma;

    // The one rule between LastIndex and the lists: entries 0..LastIndex stand in Texts and Codes,
    // and in AnsiSums too where `withSums`. The saves refuse a table that breaks it.
    [[nodiscard]] bool holdsItsEntries(bool withSums = false) const;
    // The entries a reader may read: LastIndex + 1, but never more than the lists hold, nor
    // fewer than none.
    [[nodiscard]] qint32 entryCount() const;
};

} // namespace codetables
