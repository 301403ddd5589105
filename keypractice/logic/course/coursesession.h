// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypractice/logic/course/coursedisplay.h"
#include "keypractice/logic/course/courseplan.h"
#include "keypractice/logic/course/lessondeal.h"
#include "keypractice/logic/course/lessontracker.h"
#include "keypractice/logic/practicerun.h"
#include "record/course.h"
#include "record/recorder.h"

#include <memory>
#include <optional>

namespace platform {
class RandomSource;
class TickCounter;
class WallClock;
} // namespace platform

namespace record {
class RecordSession;
}

namespace keypractice {

// What the course needs from outside: the clocks, the random source, and the practice record that
// keeps its progress (none: the progress lasts as long as the window).
struct CourseServices {
    const platform::TickCounter& ticks;
    const platform::WallClock& clock;
    platform::RandomSource& random;
    record::RecordSession* record = nullptr;
};

// The course 双打入门: its plan, the learner's progress through it, and the lesson on show. A
// practice lesson drives the practice run of key practice (judging, the verdict line on the chord,
// the keys shown after a mistake), shows the keys of the letters the learner does not know yet,
// brings a letter lesson's letters in one by one, and keeps each stroke letter's repetition; its
// report says whether the goal was met and what comes next. The window shows display() and
// forwards keys and clicks.
class CourseSession final : private RunListener {
public:
    CourseSession(CoursePlan plan, QList<IntroPage> introduction, FirstChord firstChord,
        const CourseServices& services);
    ~CourseSession() override;
    CourseSession(const CourseSession&) = delete;
    CourseSession& operator=(const CourseSession&) = delete;

    void setListener(CourseListener* listener) { m_listener = listener; }
    // Reads the learner's progress and shows where the learner left off: the introduction until
    // its chord was struck, else the first lesson not met. `problem` is what could not be read for
    // the plan.
    void start(const QString& problem = {});

    // The introduction, page by page; its last page runs the chord to strike.
    void showIntroduction();
    void introNext();
    void introBack();
    // Shows a lesson; one that is locked only once the learner agrees to skip ahead.
    void chooseLesson(int index);
    // On a practice lesson: its run, waiting for the first key; 停止 ends it with a report.
    void startLesson();
    void stopLesson();
    // From the report: the next lesson, or the same again.
    void nextLesson();
    void repeatLesson();
    // The article lesson asks for the article window; the record's change after an article run
    // may meet its goal.
    void openArticle();
    void recordChanged();
    // The step in other programs: the input method's set-up, and the sentence typed with it.
    void setUpInputMethod();
    void sentenceTyped(const QString& text);

    // Keys of the window while the run takes them (running()): forwarded as to key practice.
    void keyDown(int virtualKey, quint64 eventTime);
    void keyUp(int virtualKey);
    void releaseAllKeys();
    void keysRegained(const platform::vk::KeySet& held);
    // The window closes: a run on is left unfinished, as key practice leaves it.
    void endForClose();

    [[nodiscard]] bool takesKeys() const;
    [[nodiscard]] const CourseDisplay& display() const { return m_display; }
    [[nodiscard]] const CoursePlan& plan() const { return m_plan; }
    [[nodiscard]] const record::CourseProgress& progress() const { return m_progress; }
    [[nodiscard]] const PracticeRun& run() const { return m_run; }
    // The items of the attempt on (the strokes the run takes, with their texts).
    [[nodiscard]] const QList<LessonItem>& items() const { return m_items; }
    // The lesson a learner who has met the lessons before it takes next: the first not met.
    [[nodiscard]] int currentLesson() const;

private:
    // RunListener: the run of a lesson or of the introduction's chord.
    void displayChanged(DisplayParts parts) override;
    void keyPictureChanged(int keyIndex) override;
    void showReport(const report::ReportDisplay&) override { }
    void strokeJudged(const JudgedStroke& stroke) override;
    void runEnded(const RunSummary& summary) override;
    void showError(const QString& text) override;
    void showNotice(const QString& text) override;
    bool confirm(const QString& question) override;

    void showLesson(int index);
    void startFirstChord();
    void finishLesson(const RunSummary& summary);
    void keepAttempt(
        const record::CourseAttempt& attempt, const QList<record::CourseLetter>& letters);
    [[nodiscard]] LessonState stateOf(int index) const;
    [[nodiscard]] DealContext dealContext(bool newestFirst) const;
    void fillLessons();
    void showItem();
    void changed(CourseParts parts);

    CoursePlan m_plan;
    QList<IntroPage> m_introduction;
    FirstChord m_firstChord;
    CourseServices m_services;
    CourseListener* m_listener = nullptr;
    record::CourseProgress m_progress;
    CourseDisplay m_display;

    record::RunRecorder m_recorder; // before the run, which records through it
    PracticeRun m_run;
    std::optional<LessonTracker> m_tracker;
    QList<LessonItem> m_items;
    bool m_firstChordRun = false;
};

} // namespace keypractice
