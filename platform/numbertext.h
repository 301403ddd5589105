// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// A ratio as the learner sees it: rounded to two decimals, a value exactly halfway going to the
// even neighbour, in its shortest decimal form with "." as the point (100, 12.5, 66.67).
[[nodiscard]] QString ratioText(double value);

// The same ratio held in single precision, and written in the shortest form that reads back as
// that single-precision value (145714.29 becomes 145714.3).
[[nodiscard]] QString singleRatioText(double value);

} // namespace platform
