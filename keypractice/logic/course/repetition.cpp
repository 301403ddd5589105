// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/course/repetition.h"

#include <algorithm>
#include <array>

namespace keypractice {

namespace {

    // Indexed by box: box 0 waits SoonSeconds (ten minutes), box 1 one day, up to box 6 at sixty
    // days, so the array holds TopBox + 1 entries.
    constexpr qint64 Day = 24 * 60 * 60;
    constexpr std::array<qint64, Repetition::TopBox + 1> BoxSeconds { Repetition::SoonSeconds, Day,
        3 * Day, 7 * Day, 14 * Day, 30 * Day, 60 * Day };

} // namespace

// A box outside 0..TopBox, as a record might hold, reads as the nearest end: box -1 waits like box
// 0, box 9 like box 6.
qint64 boxSeconds(int box) { return BoxSeconds[size_t(std::clamp(box, 0, Repetition::TopBox))]; }

record::CourseLetter newCourseLetter(chords::Hand hand, QChar letter, const QDateTime& now)
{
    record::CourseLetter state;
    state.hand = hand;
    state.letter = letter;
    state.lastPractised = now;
    state.due = now;
    return state;
}

void strikeLetter(record::CourseLetter& letter, bool right, const QDateTime& now)
{
    ++letter.strokes;
    letter.lastPractised = now;
    if (!right) {
        letter.box = 0;
        letter.streak = 0;
        // Any mistake drops the letter to box 0 and restarts its run, whatever box it had reached.
        letter.due = now.addSecs(Repetition::SoonSeconds);
        return;
    }
    ++letter.right;
    ++letter.streak;
    // A right stroke always adds to the streak, but the box moves only when the letter is due. For
    // example, the fifth right stroke in a row on a due letter in box 2 puts it in box 3, due in
    // seven days, with the streak back at 0.
    if (letter.streak >= Repetition::StreakToStep && isDue(letter, now)) {
        letter.box = std::min(letter.box + 1, Repetition::TopBox);
        letter.streak = 0;
        letter.due = now.addSecs(boxSeconds(letter.box));
    }
}

bool isDue(const record::CourseLetter& letter, const QDateTime& now)
{
    // A letter with no valid due time counts as due.
    return !letter.due.isValid() || letter.due <= now;
}

int dueToday(const QList<record::CourseLetter>& letters, const QDateTime& now)
{
    const QDateTime local = now.toLocalTime();
    // Midnight after the local date of `now`; each letter's due time is compared with it as a
    // point in time.
    const QDateTime dayEnds(local.date().addDays(1), QTime(0, 0));
    return int(std::count_if(letters.cbegin(), letters.cend(),
        [&](const record::CourseLetter& letter) { return letter.due < dayEnds; }));
}

} // namespace keypractice
