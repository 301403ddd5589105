// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace codetables {

inline constexpr QStringView ShuangpinFileName = u"SpellCode.txt";
inline constexpr QStringView FiveStrokeFileName = u"fiveCode.txt";

// The code file `fileName` in the folder "code" below the program folder, with one separator
// between the parts whether or not the program folder ends in one. Letter case of the names on
// disk carries no meaning; a name that does not exist yet keeps the case written here, which is
// the name a writer creates.
[[nodiscard]] QString CodeFilePath(const QString& dataFolder, QStringView fileName);

} // namespace codetables
