#include "codetables/codefilepath.h"

#include "ui/core/programfolder.h"

namespace codetables {

QString CodeFilePath(const QString& programFolder, QStringView fileName)
{
    return ui::resolveBelow(programFolder, QStringLiteral("code/") + fileName.toString());
}

} // namespace codetables
