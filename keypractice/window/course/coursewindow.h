// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypractice/logic/course/coursesession.h"
#include "keypractice/logic/course/coursesources.h"
#include "platform/dialogs.h"
#include "ui/dialoganswers.h"
#include "ui/environment.h"
#include "ui/form.h"

#include <functional>

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace platform {
class WallClock;
}
namespace record {
class RecordSession;
}

namespace keypractice {

class CourseKeyboard;
class IntroductionPage;
class LessonPage;
class LessonReportPage;
class StepPage;

// "双打入门": the course, a window of its own beside key practice. The lessons on the left (met,
// open or locked, with the letters due today); on the right the page of the introduction or of the
// lesson on show over the drawn keyboard. While a lesson's run is on, every key goes to it as in
// key practice and Esc stops it; otherwise the keys work the page (Enter its first button, Esc
// closes the window).
class CourseWindow final : public ui::Form, private ui::DialogAnswers<CourseListener> {
    Q_OBJECT
public:
    // The course's progress is kept in `record` (none: nothing is kept).
    CourseWindow(const ui::Environment& environment, record::RecordSession* record,
        const platform::WallClock& clock, CourseMaterial material, QWidget* parent = nullptr);
    ~CourseWindow() override;

    [[nodiscard]] CourseSession& course() { return *m_course; }
    // Sized to the room the screen has, and centred on it.
    void fitToScreen();

signals:
    // The article window is to open with this article (a path).
    void articleRequested(const QString& path);
    // The input method's set-up is to be shown.
    void inputMethodRequested();

protected:
    KeyRoute keyDown(int virtualKey, quint64 eventTime) override;
    KeyRoute keyUp(int virtualKey, quint64 eventTime) override;
    void keysLost() override;
    void keysRegained(const platform::vk::KeySet& held) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void courseChanged(CourseParts parts) override;
    void runDisplayChanged(DisplayParts parts) override;
    void keyPictureChanged(int keyIndex) override;
    void openArticleWindow(const QString& articleFile) override;
    void openInputMethodSetUp() override { emit inputMethodRequested(); }

    QWidget* addLessonColumn();
    QWidget* addPages();
    void connectPages();
    void showLessons();
    void showPage();
    [[nodiscard]] int pageIndex(CoursePage page) const;
    // The button Enter presses on the page on show.
    [[nodiscard]] QPushButton* firstButton() const;

    ui::Environment m_environment;
    std::unique_ptr<CourseSession> m_course;
    QLabel* m_progress = nullptr;
    QLabel* m_due = nullptr;
    QLabel* m_problem = nullptr;
    QListWidget* m_lessons = nullptr;
    QPushButton* m_introButton = nullptr;
    QScrollArea* m_scroll = nullptr;
    QStackedWidget* m_pages = nullptr;
    IntroductionPage* m_intro = nullptr;
    LessonPage* m_lesson = nullptr;
    LessonReportPage* m_report = nullptr;
    StepPage* m_step = nullptr;
    CourseKeyboard* m_keyboard = nullptr;
};

// A newcomer, on a profile that has not practised yet, is offered the course once, after the
// start-up notice: two answers, to start it (`showCourse`) or not now. The answer is kept in the
// record, and the offer does not come again.
void offerCourseOnce(
    record::RecordSession& record, platform::Dialogs& dialogs, std::function<void()> showCourse);
// The offer's words.
[[nodiscard]] platform::MessageRequest courseOffer();

} // namespace keypractice
