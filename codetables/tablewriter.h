// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/codetable.h"

#include <QByteArray>

namespace codetables {

// The text a save writes for a table: entries 0..LastIndex in order, deleted entries (empty code)
// left out, each line ended by CR LF. `problem` says why the table cannot be written, and is empty
// when it can: a LastIndex beyond the lists, or a field holding a ":" or a CR, which would come
// back as other entries on the next load.
struct TableText {
    QString text;
    QString problem;
};

// "code:text" lines.
[[nodiscard]] TableText shuangpinTableText(const CodeTable& table);
// "code:text:sum" lines, the sum from AnsiSums in plain decimal.
[[nodiscard]] TableText fiveStrokeTableText(const CodeTable& table);

// The GBK bytes of a table text, or the problem naming the first entry with a character that GBK
// cannot encode.
struct TableBytes {
    QByteArray bytes;
    QString problem;
};

[[nodiscard]] TableBytes encodeTableText(const CodeTable& table, const TableText& text);

} // namespace codetables
