// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/course.h"
#include "stats/logic/statsdisplay.h"

namespace stats {

// The course tab of a profile's progress at `now`: the lessons met of those tried and the letters
// due today, the letters each hand knows, and a row for each lesson tried, in the plan's order
// (courseLessonHeadings).
[[nodiscard]] CourseDisplay courseDisplay(
    const record::CourseProgress& progress, const QDateTime& now);
[[nodiscard]] QStringList courseLessonHeadings();

} // namespace stats
