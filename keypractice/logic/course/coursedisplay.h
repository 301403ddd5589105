// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypractice/logic/course/introduction.h"
#include "keypractice/logic/practicerun.h"
#include "record/practiseditems.h"

#include <QFlags>
#include <QList>
#include <QString>

namespace keypractice {

// A lesson in the course's list: met, open (the first lesson, one whose lesson before was met, or
// one the learner has tried), or locked.
enum class LessonState { Locked, Open, Met };

struct LessonRow {
    int number = 0;
    QString title;
    QString hands;
    QString goal;
    LessonState state = LessonState::Locked;
    friend bool operator==(const LessonRow&, const LessonRow&) = default;
};

// What the report after an attempt at a lesson says.
struct LessonReport {
    QString title; // "第 1 课 左手本键:f d s a"
    bool met = false;
    QString verdict; // met or not, in a sentence
    QString figures; // the figures beside the goal
    QString letters; // the letters it brought in, and those still to come
    QString next; // what to do next
    QString itemsHeading;
    QList<record::PractisedItem> items;
};

enum class CoursePage {
    Introduction,
    Lesson, // a practice lesson, before, during and after its run
    Report,
    Article, // the short article in the article window
    OtherPrograms, // the input method in other programs
};

// What the window of the course shows; the course decides it.
struct CourseDisplay {
    CoursePage page = CoursePage::Introduction;
    QList<LessonRow> lessons;
    int shown = -1; // the index of the lesson on show; -1 on the introduction
    QString dueText; // the letters due for repetition today
    QString progressText; // lessons met of all
    QString problem; // what could not be read for the plan, or why progress is not kept
    // Keys the page colours: the introduction's, or the keys of a letter lesson's new letters.
    QList<TintedKey> tinted;

    // The introduction.
    int introStep = 0;
    int introSteps = 0;
    IntroPage intro;
    bool firstChordStruck = false;

    // A lesson on show.
    QString lessonTitle;
    QString goalText;
    QString aboutText; // what it teaches and how
    bool running = false; // its run is on: keys go to it
    QString itemText; // what the item on show stands for (a character, a word's stroke)
    QString lettersText; // letters in play, and still to come
    QString notice; // a letter came in
    int itemsDone = 0;
    int itemCount = 0;

    LessonReport report;

    // The short article and the step in other programs.
    QString articleName;
    bool articleOpenable = false;
    QString sentence;
    bool stepDone = false;
};

enum class CoursePart : unsigned {
    Page = 1 << 0, // the page and everything on it
    Lessons = 1 << 1, // the list, the due letters, the progress
    Item = 1 << 2, // the item on show, its text, the letters in play, the count
};
Q_DECLARE_FLAGS(CourseParts, CoursePart)
Q_DECLARE_OPERATORS_FOR_FLAGS(CourseParts)

// What the window of the course does with the course's changes: shows them, shows the practice
// run's caption, verdict line and keys (as for key practice), opens the article window or the
// input method's set-up, and gives the messages and asks the questions.
class CourseListener : public platform::Prompts {
public:
    virtual void courseChanged(CourseParts parts) = 0;
    virtual void runDisplayChanged(DisplayParts parts) = 0;
    virtual void keyPictureChanged(int keyIndex) = 0;
    // The article window is to open with this shuangpin article (its file's name).
    virtual void openArticleWindow(const QString& articleFile) = 0;
    virtual void openInputMethodSetUp() = 0;
};

} // namespace keypractice
