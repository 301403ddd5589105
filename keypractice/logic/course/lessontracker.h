// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypractice/logic/course/courseplan.h"
#include "keypractice/logic/strokerecord.h"
#include "record/course.h"
#include "record/practiseditems.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>

#include <optional>

namespace keypractice {

// When a letter has reached a lesson's goal within the lesson: over its latest strokes (at least
// FewestStrokes of them, at most Latest) the share right is at least the goal's, and the right ones
// took at most the goal's time an item on the average (a stroke slower than PauseMs was a pause,
// not a measure of speed).
struct LetterGoal {
    static constexpr int FewestStrokes = 4;
    static constexpr int Latest = 8;
    static constexpr qint64 PauseMs = 10000;
};

// One stroke on a letter within a lesson.
struct LetterStroke {
    bool right = false;
    qint64 ms = -1; // from the item's appearance; -1: not timed
};

[[nodiscard]] bool reachesGoal(const QList<LetterStroke>& strokes, const LessonGoal& goal);

// How an attempt at a lesson went, as its report says it: its figures beside the goal, whether
// the goal was met, the letters it brought in and those still waiting, and its items with each
// mistake in place.
struct LessonOutcome {
    int strokes = 0;
    int right = 0;
    int items = 0;
    std::optional<double> accuracy; // percent; none without strokes
    std::optional<double> perMinute; // items a minute; none without time
    bool completed = false;
    bool met = false;
    QStringList broughtIn; // letters that came into play in this attempt
    QStringList waiting; // new letters still to come in
    QList<record::PractisedItem> practised;
};

// Follows an attempt at a practice lesson stroke by stroke: which letters are in play and which
// are still to come in (a letter lesson brings its new letters in one at a time, each once the
// letters in play reach the goal), every stroke letter's repetition, and the items with their
// mistakes. It knows the learner's letters from the record's progress.
class LessonTracker {
public:
    LessonTracker(const Lesson& lesson, const record::CourseProgress& progress);

    [[nodiscard]] const Lesson& lesson() const { return m_lesson; }
    // The lesson's hand's letters in play, in the order they came in (letter lessons only).
    [[nodiscard]] const QList<QChar>& inPlay() const { return m_inPlay; }
    [[nodiscard]] QStringList waiting() const;
    // The letter that came in last; null when the lesson brought none in.
    [[nodiscard]] QChar newest() const { return m_newest; }
    // Whether the learner knows the letter as the hand types it: known before, or at the goal
    // in this attempt.
    [[nodiscard]] bool knows(chords::Hand hand, QChar letter) const;
    // The letters due again before `now`, per hand, of those the record has.
    [[nodiscard]] QList<QChar> dueLetters(chords::Hand hand, const QDateTime& now) const;

    // A stroke judged on the item `text` stands for (a character, or empty); the letter that came
    // into play after it, if one did.
    std::optional<QChar> addStroke(
        const JudgedStroke& stroke, const QString& text, const QDateTime& now);

    // The attempt as it ended: `summary` from the run, none when it was not timed.
    [[nodiscard]] LessonOutcome outcome(int items, qint64 elapsedMs, bool completed) const;
    // The letters this attempt struck, with their repetition after it, for the record.
    [[nodiscard]] QList<record::CourseLetter> struckLetters() const;
    [[nodiscard]] int strokes() const { return m_strokes; }

private:
    void takeStroke(chords::Hand hand, QChar shown, QChar typed, qint64 ms, const QDateTime& now);
    [[nodiscard]] bool inPlayAtGoal() const;
    void bringIn(QChar letter);

    Lesson m_lesson;
    chords::Hand m_hand = chords::Hand::Left; // a letter lesson's
    QList<QChar> m_inPlay;
    QList<QChar> m_toCome;
    QChar m_newest;
    QStringList m_broughtIn;
    // Per hand and letter: its repetition, and its strokes in this attempt.
    std::array<QHash<QChar, record::CourseLetter>, chords::Hands> m_letters;
    std::array<QHash<QChar, QList<LetterStroke>>, chords::Hands> m_strokesOf;
    std::array<QSet<QChar>, chords::Hands> m_struck;
    record::PractisedItems m_items;
    int m_strokes = 0;
    int m_right = 0;
};

} // namespace keypractice
