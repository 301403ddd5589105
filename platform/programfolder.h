// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// The folder of the running program file; the data folders lie below it.
[[nodiscard]] QString programFolder();

// The path of `relative` below `folder`, where letter case in the names carries no meaning.
// `relative` may separate its names with "/" or "\". Each name is taken as written when it exists;
// otherwise an entry of the folder that differs only in case is taken; otherwise the name stays as
// written, so that the path can be used to create it.
[[nodiscard]] QString resolveBelow(const QString& folder, const QString& relative);

} // namespace platform
