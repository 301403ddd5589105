// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/result.h"
#include "stats/window/daychartview.h"

namespace stats {

// The chart module's maker of charts, loaded at the first call and kept loaded; a failure says
// in the learner's words why there are no charts.
[[nodiscard]] const platform::Result<MakeDayChart>& dayChartMaker();

} // namespace stats
