// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/hand.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <optional>

// What the practice record keeps of the course 双打入门, per profile: the learner's attempts at
// its lessons, every stroke letter's state of repetition, and the answer to the offer of the
// course at the first start.
namespace record {

// A letter as one hand types it, as the course repeats it: how far apart its repetitions are
// now (`box`, 0 for soon), the right strokes in a row since its last mistake or step, when it was
// last practised and when it is due again, and when it first reached a lesson's goal.
struct CourseLetter {
    chords::Hand hand = chords::Hand::Left;
    QChar letter;
    int box = 0;
    int streak = 0;
    qint64 strokes = 0;
    qint64 right = 0;
    QDateTime lastPractised;
    QDateTime due;
    QDateTime knownAt; // invalid while the letter is not known yet

    [[nodiscard]] bool known() const { return knownAt.isValid(); }
    friend bool operator==(const CourseLetter&, const CourseLetter&) = default;
};

// A lesson as the learner has tried it, under the key of its plan; its number and title as the
// plan had them at the last attempt.
struct CourseLesson {
    QString key;
    int number = 0;
    QString title;
    int attempts = 0;
    QDateTime metAt; // when its goal was first met; invalid while never met
    std::optional<double> bestAccuracy;
    std::optional<double> bestPerMinute;

    [[nodiscard]] bool met() const { return metAt.isValid(); }
    friend bool operator==(const CourseLesson&, const CourseLesson&) = default;
};

// One attempt at a lesson as it ended: met or not, with its figures (none for a lesson of no
// strokes, such as the step in other programs).
struct CourseAttempt {
    QString key;
    int number = 0;
    QString title;
    bool met = false;
    std::optional<double> accuracy;
    std::optional<double> perMinute;
};

struct CourseProgress {
    QList<CourseLesson> lessons;
    QList<CourseLetter> letters;
    // The answer to the offer of the course: none while it was never answered.
    std::optional<bool> offerAccepted;
    // Whether the profile has practised at all (a run in either window).
    bool practised = false;

    [[nodiscard]] const CourseLesson* lesson(const QString& key) const;
    [[nodiscard]] const CourseLetter* letter(chords::Hand hand, QChar letter) const;
};

// The course's rows of `profile` read through `db` (an empty progress from a record of a version
// before the course), or why they could not be read.
struct CourseRead {
    std::optional<CourseProgress> progress;
    QSqlError error;
};
[[nodiscard]] CourseRead readCourseProgress(QSqlDatabase& db, qint64 profile);

} // namespace record
