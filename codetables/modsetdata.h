// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/codetable.h"

// Chordlet's one code table, which outlives its windows: the key practice window loads the
// shuangpin table into it before it opens the article window, which reloads it at every change of
// code kind and reads it for every piece.
namespace codetables::ModSetData {

[[nodiscard]] CodeTable& table();

} // namespace codetables::ModSetData
