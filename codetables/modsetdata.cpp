#include "codetables/modsetdata.h"

namespace codetables::ModSetData {

CodeTable& table()
{
    static CodeTable theTable;
    return theTable;
}

} // namespace codetables::ModSetData
