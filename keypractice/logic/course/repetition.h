// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/course.h"

#include <QDateTime>
#include <QList>

namespace keypractice {

// How the course brings a letter back: each letter sits in a box; a mistake puts it in the first
// box, due again within minutes; a run of right strokes on a letter that is due moves it a box up,
// each box due again further away (1, 3, 7, 14, 30, 60 days). A letter not yet due gains nothing
// by being struck more, so a long lesson never pushes a letter far out at once.
struct Repetition {
    static constexpr int StreakToStep = 5;
    static constexpr int TopBox = 6;
    static constexpr qint64 SoonSeconds = 10 * 60;
};

// How long a letter in `box` waits until it is due again.
[[nodiscard]] qint64 boxSeconds(int box);

// A letter the course meets for the first time: due at once.
[[nodiscard]] record::CourseLetter newCourseLetter(
    chords::Hand hand, QChar letter, const QDateTime& now);

// The letter after one stroke on it, right or not, at `now`.
void strikeLetter(record::CourseLetter& letter, bool right, const QDateTime& now);

[[nodiscard]] bool isDue(const record::CourseLetter& letter, const QDateTime& now);
// The letters due before the learner's day ends (local midnight after `now`).
[[nodiscard]] int dueToday(const QList<record::CourseLetter>& letters, const QDateTime& now);

} // namespace keypractice
