// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/codetable.h"
#include "platform/result.h"

#include <QByteArray>

namespace codetables {

// The text a save writes for a table: entries 0..LastIndex in order, deleted entries (empty code)
// left out, each line ended by CR LF. Or why the table cannot be written: a LastIndex beyond the
// lists, or a field holding a ":" or a CR, which would come back as other entries on the next load.
using TableText = platform::Result<QString>;

// "code:text" lines.
[[nodiscard]] TableText shuangpinTableText(const CodeTable& table);
// "code:text:sum" lines, the sum from AnsiSums in plain decimal.
[[nodiscard]] TableText fiveStrokeTableText(const CodeTable& table);

// The GBK bytes of a table's text, or the failure naming the first entry with a character that GBK
// cannot encode.
using TableBytes = platform::Result<QByteArray>;
[[nodiscard]] TableBytes encodeTableText(const CodeTable& table, const QString& text);

} // namespace codetables
