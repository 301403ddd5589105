// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypractice/logic/course/coursedisplay.h"
#include "keypractice/logic/course/courseplan.h"
#include "keypractice/logic/course/lessontracker.h"

namespace keypractice {

// The report after an attempt at `lesson`: whether its goal was met, its figures beside the goal,
// the letters it brought in and those still to come, what to do next (`next`: the lesson after
// it, none after the last), and its items with each mistake in place.
[[nodiscard]] LessonReport lessonReport(
    const Lesson& lesson, const LessonOutcome& outcome, const Lesson* next);

// "第 3 课 左手本键:q t v c".
[[nodiscard]] QString lessonHeading(const Lesson& lesson);

} // namespace keypractice
