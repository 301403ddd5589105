// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypractice/logic/course/courseplan.h"
#include "keypractice/logic/course/introduction.h"

namespace keypractice {

// Where the course finds what its plan is made of: the code tables below the data folder, and the
// shuangpin articles in their folder (the learner's own where the data folder has them).
struct CourseFolders {
    QString dataFolder;
    QString articleFolder;
};

// The sources of the plan for the learner's scheme, read from the folders: the scheme's table,
// the five-stroke table's words and the shipped shuangpin articles. A table or article that cannot
// be read leaves its part of the plan out (the plan is still whole up to the syllables); `problem`
// then says which, in the learner's words.
struct CourseSourcesRead {
    CourseSources sources;
    QString problem;
};
[[nodiscard]] CourseSourcesRead readCourseSources(
    const CourseFolders& folders, codetables::ShuangpinScheme scheme);

// Everything the course is made of for the learner's scheme: the plan, the introduction with its
// example character (中, as the scheme types it) and the chord it ends with, and what could not
// be read.
struct CourseMaterial {
    CoursePlan plan;
    QList<IntroPage> introduction;
    FirstChord firstChord;
    QString problem;
};
[[nodiscard]] CourseMaterial courseMaterial(
    const CourseFolders& folders, codetables::ShuangpinScheme scheme);

} // namespace keypractice
