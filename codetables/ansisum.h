// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace codetables {

// The sum over a text's characters of their values in the GBK code page, in signed 32 bits: a
// one-byte character counts its byte (0..255), a two-byte character its lead and trail byte read
// as a signed 16-bit number, so every Chinese character counts negative. "ab" is 195, 中国 is
// -28470. It is the third field and the sort key of the five-stroke table; the editor and the
// article window must agree on it, so this is the only definition.
//
// A character that GBK cannot encode counts as "?" (63), the byte a writer would put in its place.
[[nodiscard]] qint32 AnsiSum(QStringView text);

} // namespace codetables
