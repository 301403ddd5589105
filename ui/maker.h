// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ui {

// The project's home, shown where the described windows show their maker's web address.
inline const QString MakerWebAddress = QStringLiteral("github.com/chordlet/chordlet");

} // namespace ui
