// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/codetable.h"

namespace codetables {

// Which extra the five-stroke load builds: the practice program's block index (Blocks, BlockCount;
// at most 80,000 entries) or the editor's AnsiSums.
enum class FiveStrokeForm { Blocks, AnsiSums };

// What filling a table from a code file's text came to: the number of entries, and the
// description of a failure that stopped it, empty when there was none.
struct FillResult {
    qsizetype entries = 0;
    QString failure;
};

// Fill `table` from the decoded text of "SpellCode.txt": every line of two or more fields is an
// entry, field 1 its code and field 2 its text. Replaces the whole table: the five-stroke extras
// are left empty.
FillResult fillShuangpinTable(CodeTable& table, QStringView text);

// Fill `table` from the decoded text of "fiveCode.txt": every line of three or more fields is an
// entry with its sum in field 3. A sum outside the 32-bit range stops the fill, as does, for the
// block index, an entry past the 80,000th or a file of no entries. After a failure the table holds
// the entries before it, with LastIndex and the block index consistent, and is marked incomplete.
FillResult fillFiveStrokeTable(CodeTable& table, QStringView text, FiveStrokeForm form);

// The same fills from the file's GBK bytes: they give exactly the table that the decoded text
// gives, and decode only the fields that are not ASCII, which is all the texts and hardly ever a
// code or sum. The loads use these.
FillResult fillShuangpinTable(CodeTable& table, QByteArrayView gbk);
FillResult fillFiveStrokeTable(CodeTable& table, QByteArrayView gbk, FiveStrokeForm form);

// The 29 entries of the built-in English table: a blank, a to z, "," and ".", each its own code.
void fillEnglishTable(CodeTable& table);

} // namespace codetables
