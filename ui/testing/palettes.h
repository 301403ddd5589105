// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

namespace ui::testing {

// The palette a learner's dark desktop gives: qt6ct's "darker" colour scheme, as qt6ct hands it
// to every Qt program (light text on #222020 windows, #3D3D3D boxes and #424245 buttons).
[[nodiscard]] QPalette darkPalette();

// The Fusion style's own light palette, the one the programs have without a theme.
[[nodiscard]] QPalette lightPalette();

} // namespace ui::testing
