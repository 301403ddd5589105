// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/chordkeyboard.h"
#include "chords/keymode.h"
#include "codetables/shuangpinscheme.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace keypractice {

// What a lesson of the course 双打入门 teaches, in the order the course takes them.
enum class LessonKind {
    OwnKeys, // a hand's own keys, a letter each
    Chords, // a hand's chords: the other hand's letters
    BothHands, // both hands in one stroke, every letter known
    Syllables, // the syllables of the learner's shuangpin scheme
    Characters, // common characters, a stroke each
    Words, // common words, a stroke a character
    Article, // a short article in the article window
    OtherPrograms, // the input method in other programs
};

// What a lesson asks of the learner before the next one opens: at least this share of strokes
// right, and at least this many items a minute.
struct LessonGoal {
    int accuracy = 90; // percent
    int perMinute = 20;
    friend bool operator==(const LessonGoal&, const LessonGoal&) = default;
};

// One thing practised: the letters typed for it, and the text they stand for (a character or a
// word; empty for letters alone). A unit of a both-hands lesson is typed two letters a stroke,
// the left hand's first.
struct CourseUnit {
    QString code;
    QString text;
    friend bool operator==(const CourseUnit&, const CourseUnit&) = default;
};

struct Lesson {
    int number = 0; // from 1, in the order of the plan
    // The name the record keeps the lesson's progress under: the same lesson keeps it whatever
    // lessons come before it. Lessons made from the scheme's codes name the scheme.
    QString key;
    LessonKind kind = LessonKind::OwnKeys;
    chords::KeyMode hands = chords::KeyMode::LeftHand;
    QString title;
    // The letters (letter lessons) or syllable codes (syllable lessons) it brings in, lower case,
    // in the order it brings them; none for a lesson that brings none.
    QStringList newUnits;
    // What it practises: its new units, then those of the lessons before it that it mixes in.
    QList<CourseUnit> units;
    QList<CourseUnit> reviewUnits;
    LessonGoal goal;
    // The article of an article lesson: its file's name in the shuangpin article folder.
    QString article;
    // The sentence the step in other programs has the learner type.
    QString sentence;

    [[nodiscard]] bool isPractice() const
    {
        return kind != LessonKind::Article && kind != LessonKind::OtherPrograms;
    }
    // Letter lessons bring their letters in one at a time, each when those before reach the goal.
    [[nodiscard]] bool unlocksLetters() const
    {
        return kind == LessonKind::OwnKeys || kind == LessonKind::Chords;
    }
};

// What the plan is made from: the chord table, and the learner's scheme with what is typed in it.
struct CourseSources {
    chords::ChordKeyboard keyboard;
    codetables::ShuangpinScheme scheme = codetables::ShuangpinScheme::Ziranma;
    // The scheme's table in its order, the most frequent character first: a character and its
    // codes, the most frequent reading first.
    QList<std::pair<QString, QStringList>> characters;
    // The shipped shuangpin articles: file name and text.
    QList<std::pair<QString, QString>> articles;
    // Words the five-stroke table knows, for telling words from chance neighbours in the articles.
    QStringList words;
};

struct CoursePlan {
    codetables::ShuangpinScheme scheme = codetables::ShuangpinScheme::Ziranma;
    QList<Lesson> lessons;

    // The lesson of a key; null when the plan has none.
    [[nodiscard]] const Lesson* lesson(const QString& key) const;
};

[[nodiscard]] CoursePlan buildCoursePlan(const CourseSources& sources);

// The letters a hand types, in the order the course teaches them: its own keys (or its chords),
// the home row first, then the row above, then the one below, nearest the index finger first.
[[nodiscard]] QList<QChar> ownLetters(const chords::ChordKeyboard& keyboard, chords::Hand hand);
[[nodiscard]] QList<QChar> chordLetters(const chords::ChordKeyboard& keyboard, chords::Hand hand);

// The learner's words: "左", "右", "双"; "正确率≥90% 速度≥20/分".
[[nodiscard]] QString handsText(chords::KeyMode hands);
[[nodiscard]] QString goalText(const LessonGoal& goal);
// The plan one lesson a line, fields separated by tabs: number, title, hands, new units separated
// by spaces, goal.
[[nodiscard]] QString planText(const CoursePlan& plan);

// The strokes of a unit's code as the practice run takes them as items: two letters a stroke for
// both hands, one for one hand.
[[nodiscard]] QStringList strokesOf(const CourseUnit& unit, chords::KeyMode hands);

} // namespace keypractice
