// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace codetables {

// The kinds of code table: which codes a table holds. The article window offers them in this
// order (OptSelCode(0..2)); the editor works on the first two, the files of the package.
enum class CodeKind { Shuangpin = 0, FiveStroke = 1, English = 2 };

inline constexpr int CodeKinds = 3;

} // namespace codetables
