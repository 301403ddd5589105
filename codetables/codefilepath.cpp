#include "codetables/codefilepath.h"

#include "platform/programfolder.h"

namespace codetables {

QString CodeFilePath(const QString& programFolder, QStringView fileName)
{
    return platform::resolveBelow(programFolder, QStringLiteral("code/") + fileName.toString());
}

} // namespace codetables
