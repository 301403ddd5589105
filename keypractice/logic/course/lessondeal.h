// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypractice/logic/course/courseplan.h"

#include <QList>
#include <QString>

namespace platform {
class RandomSource;
}

namespace keypractice {

// One item of a lesson: the letters of one stroke, and the text of the unit it belongs to (a
// character, or a word with the stroke's character marked), empty for letters alone.
struct LessonItem {
    QString stroke;
    QString text;
    friend bool operator==(const LessonItem&, const LessonItem&) = default;
};

// What the deal of a lesson's items follows: its letters in play (letter lessons) with the one
// that came in last, and the letters due again for repetition, per hand.
struct DealContext {
    QList<QChar> inPlay;
    QChar newest;
    QList<QChar> dueLeft;
    QList<QChar> dueRight;
    // The first item is the letter that came in last, so that the learner meets it at once.
    bool newestFirst = false;
};

// The items of an attempt at a practice lesson. Letter lessons deal `count` letters of those in
// play, the newest more often and the due ones more often than the rest; both-hands lessons deal
// `count` pairs of letters, a third of them with a due letter where there is one; syllable,
// character and word lessons deal each new unit (twice where a unit is one stroke), a few units of
// the lessons before (those with a due letter first), in a shuffled order.
[[nodiscard]] QList<LessonItem> dealLesson(
    const Lesson& lesson, const DealContext& context, int count, platform::RandomSource& random);

// The items an attempt at a letter or both-hands lesson has; the others have what they deal.
[[nodiscard]] int lessonLength(const Lesson& lesson);

} // namespace keypractice
