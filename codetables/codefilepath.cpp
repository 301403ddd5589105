// SPDX-License-Identifier: GPL-3.0-or-later
#include "codetables/codefilepath.h"

#include "platform/programfolder.h"

namespace codetables {

QString CodeFilePath(const QString& dataFolder, QStringView fileName)
{
    // The name goes below "code/", and resolveBelow places that relative path under the data
    // folder.
    return platform::resolveBelow(dataFolder, QStringLiteral("code/") + fileName.toString());
}

} // namespace codetables
