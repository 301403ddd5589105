#pragma once

#include <QString>

namespace ui {

// A ratio as the learner sees it: rounded to two decimals, a value exactly halfway going to the
// even neighbour, in its shortest decimal form with "." as the point (100, 12.5, 66.67).
[[nodiscard]] QString ratioText(double value);

} // namespace ui
