// SPDX-License-Identifier: GPL-3.0-or-later
#include "codetables/modsetdata.h"

namespace codetables::ModSetData {

// Built on the first call; every later call returns that same table.
CodeTable& table()
{
    static CodeTable theTable;
    return theTable;
}

} // namespace codetables::ModSetData
