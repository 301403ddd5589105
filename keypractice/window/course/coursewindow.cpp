// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/window/course/coursewindow.h"

#include "chords/window/keycaps.h"
#include "keypractice/window/course/coursekeyboard.h"
#include "keypractice/window/course/coursepages.h"
#include "platform/virtualkeys.h"
#include "record/session.h"
#include "ui/fitscreen.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace keypractice {

namespace {

    QString rowText(const LessonRow& row)
    {
        // Met is ticked, Open a circle, and every other state a dot; e.g. "✓ 3  " and then the
        // title.
        const QString mark = row.state == LessonState::Met ? QStringLiteral("✓")
            : row.state == LessonState::Open               ? QStringLiteral("○")
                                                           : QStringLiteral("·");
        return QStringLiteral("%1 %2  %3").arg(mark).arg(row.number).arg(row.title);
    }

    QString stateText(LessonState state)
    {
        switch (state) {
        case LessonState::Met: return QStringLiteral("已达到目标");
        case LessonState::Open: return QStringLiteral("已开放");
        case LessonState::Locked: break;
        }
        // Locked, and any value the switch does not list, fall through to "not open".
        return QStringLiteral("未开放");
    }

} // namespace

CourseWindow::CourseWindow(const ui::Environment& environment, record::RecordSession* record,
    const platform::WallClock& clock, CourseMaterial material, QWidget* parent)
    : ui::Form(parent)
    , DialogAnswers<CourseListener>(*environment.dialogs)
    , m_environment(environment)
{
    setObjectName(QStringLiteral("courseWindow"));
    setWindowTitle(QStringLiteral("双打入门"));
    setWindowIcon(chords::drawWindowIcon());
    setKeyPreview(true);
    // Input methods start off; showPage turns them on only for the page in other programs.
    setInputMethodsEnabled(false);

    // The widgets are built before the session exists, so every pointer the listener calls touch
    // is set by the time start runs.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(addLessonColumn(), 1);
    layout->addWidget(addPages(), 3);

    m_course = std::make_unique<CourseSession>(std::move(material.plan),
        std::move(material.introduction), material.firstChord,
        CourseServices { *environment.ticks, clock, *environment.random, record });
    // The listener and the page connections are in place before start, so the first display the
    // session sends reaches the window.
    m_course->setListener(this);
    connectPages();
    if (record)
        connect(record, &record::RecordSession::recordChanged, this,
            [this] { m_course->recordChanged(); });
    m_course->start(material.problem);
}

// The listener is cleared before the members, and with them the session, are destroyed, so the
// session can no longer call into this window.
CourseWindow::~CourseWindow() { m_course->setListener(nullptr); }

QWidget* CourseWindow::addLessonColumn()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    m_progress = new QLabel(column);
    m_progress->setObjectName(QStringLiteral("courseProgressLabel"));
    m_due = new QLabel(column);
    m_due->setObjectName(QStringLiteral("courseDueLabel"));
    m_due->setWordWrap(true);
    auto* heading = new QLabel(QStringLiteral("课程(&L)"), column);
    m_lessons = new QListWidget(column);
    m_lessons->setObjectName(QStringLiteral("lessonList"));
    m_lessons->setAccessibleName(QStringLiteral("课程"));
    // The buddy lets the label's &L mnemonic put focus on the list.
    heading->setBuddy(m_lessons);
    m_introButton = new QPushButton(QStringLiteral("入门介绍(&I)"), column);
    m_introButton->setObjectName(QStringLiteral("introButton"));
    layout->addWidget(m_progress);
    layout->addWidget(m_due);
    layout->addWidget(heading);
    layout->addWidget(m_lessons, 1);
    layout->addWidget(m_introButton);
    return column;
}

QWidget* CourseWindow::addPages()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    m_problem = new QLabel(column);
    m_problem->setObjectName(QStringLiteral("courseProblemLabel"));
    m_problem->setWordWrap(true);
    layout->addWidget(m_problem);

    // The stack has no parent here; setWidget below gives it to the scroll area.
    m_pages = new QStackedWidget;
    // The words a newcomer reads first, larger than the list's.
    m_pages->setFont(ui::songti(12));
    m_intro = new IntroductionPage(m_pages);
    m_lesson = new LessonPage(m_pages);
    m_report = new LessonReportPage(m_pages);
    m_step = new StepPage(m_pages);
    // The order in the stack is not relied on: pageIndex and setCurrentWidget find each page by
    // pointer.
    for (QWidget* page : { static_cast<QWidget*>(m_intro), static_cast<QWidget*>(m_lesson),
             static_cast<QWidget*>(m_report), static_cast<QWidget*>(m_step) })
        m_pages->addWidget(page);
    // What does not fit scrolls; the keyboard below stays in view.
    m_scroll = new QScrollArea(column);
    m_scroll->setObjectName(QStringLiteral("pageScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(m_pages);
    // The scroll area and the keyboard share the column's height 3 to 2.
    layout->addWidget(m_scroll, 3);

    m_keyboard = new CourseKeyboard(column);
    layout->addWidget(m_keyboard, 2);
    return column;
}

void CourseWindow::connectPages()
{
    // The lambdas hold the session by reference; it lives in m_course as long as the window, and
    // each connection has this as its context, so it ends with the window.
    CourseSession& course = *m_course;
    connect(m_lessons, &QListWidget::itemActivated, this,
        [this, &course](QListWidgetItem* item) { course.chooseLesson(m_lessons->row(item)); });
    // Both activation and a click choose a lesson, so one gesture such as a double click can pass
    // the same row to chooseLesson twice.
    connect(m_lessons, &QListWidget::itemClicked, this,
        [this, &course](QListWidgetItem* item) { course.chooseLesson(m_lessons->row(item)); });
    connect(m_introButton, &QPushButton::clicked, this, [&course] { course.showIntroduction(); });
    connect(m_intro->back, &QPushButton::clicked, this, [&course] { course.introBack(); });
    connect(m_intro->next, &QPushButton::clicked, this, [&course] { course.introNext(); });
    connect(m_lesson->start, &QPushButton::clicked, this, [&course] { course.startLesson(); });
    connect(m_lesson->stop, &QPushButton::clicked, this, [&course] { course.stopLesson(); });
    connect(m_report->again, &QPushButton::clicked, this, [&course] { course.repeatLesson(); });
    connect(m_report->next, &QPushButton::clicked, this, [&course] { course.nextLesson(); });
    connect(m_step->open, &QPushButton::clicked, this, [&course] {
        // The page is read at click time, because one open button serves both step pages.
        if (course.display().page == CoursePage::Article)
            course.openArticle();
        else
            course.setUpInputMethod();
    });
    connect(m_step->next, &QPushButton::clicked, this, [&course] { course.nextLesson(); });
    // Each edit passes the box's whole text, not the change.
    connect(m_step->sentenceBox, &QLineEdit::textChanged, this,
        [&course](const QString& text) { course.sentenceTyped(text); });
}

void CourseWindow::fitToScreen()
{
    // The window asks for 1100 by 760, with the layout's minimum size hint passed as the lower
    // bound.
    ui::fitToScreen(this, { 1100, 760 }, minimumSizeHint());
    centreOnScreen();
}

void CourseWindow::courseChanged(CourseParts parts)
{
    // Lessons and page are separate flags. A page redraw already covers the item through
    // LessonPage::show, so Item is handled on its own only when Page is not set.
    if (parts & CoursePart::Lessons)
        showLessons();
    if (parts & CoursePart::Page)
        showPage();
    else if (parts & CoursePart::Item)
        m_lesson->showItem(m_course->display());
}

void CourseWindow::showLessons()
{
    const CourseDisplay& display = m_course->display();
    m_progress->setText(display.progressText);
    m_due->setText(display.dueText);
    // No list signal fires while rows are rebuilt and the current row is set.
    const QSignalBlocker quiet(m_lessons);
    // Surplus rows are deleted and the rest are reused: with 12 rows and 10 lessons, two go and
    // ten are rewritten; with 8 rows, two are added.
    while (m_lessons->count() > display.lessons.size())
        delete m_lessons->takeItem(m_lessons->count() - 1);
    for (int i = 0; i < display.lessons.size(); ++i) {
        const LessonRow& row = display.lessons[i];
        if (i >= m_lessons->count())
            m_lessons->addItem(QString());
        QListWidgetItem* item = m_lessons->item(i);
        item->setText(rowText(row));
        item->setToolTip(QStringLiteral("%1(%2手)目标:%3  %4")
                             .arg(row.title, row.hands, row.goal, stateText(row.state)));
        item->setData(Qt::AccessibleTextRole,
            QStringLiteral("第 %1 课 %2,%3").arg(row.number).arg(row.title, stateText(row.state)));
        QFont font = item->font();
        // Only the lesson on show is bold; a shown of -1 bolds none and leaves the selection as it
        // was.
        font.setBold(i == display.shown);
        item->setFont(font);
    }
    if (display.shown >= 0)
        m_lessons->setCurrentRow(display.shown);
}

void CourseWindow::showPage()
{
    const CourseDisplay& display = m_course->display();
    m_problem->setText(display.problem);
    m_problem->setVisible(!display.problem.isEmpty());
    m_keyboard->showTinted(display.tinted);
    // An empty demo stops the one playing, so any page change ends the introduction's loop; the
    // introduction branch below starts it again.
    m_keyboard->playDemo({}, {});
    // A new page is read from its top.
    if (m_pages->currentIndex() != pageIndex(display.page))
        m_scroll->verticalScrollBar()->setValue(0);
    switch (display.page) {
    case CoursePage::Introduction:
        m_intro->show(display);
        m_pages->setCurrentWidget(m_intro);
        m_keyboard->playDemo(
            display.intro.demo, [this](const DemoStep& step) { m_intro->showDemoStep(step); });
        // During the first-chord try the strip is scrolled into view, as on the lesson page.
        if (display.running)
            m_scroll->ensureWidgetVisible(m_intro->strip);
        break;
    case CoursePage::Lesson:
        m_lesson->show(display);
        m_pages->setCurrentWidget(m_lesson);
        // On a small screen the page scrolls: the item and its verdict stay in view.
        if (display.running)
            m_scroll->ensureWidgetVisible(m_lesson->strip);
        break;
    case CoursePage::Report:
        m_report->show(display);
        m_pages->setCurrentWidget(m_report);
        break;
    case CoursePage::Article:
    case CoursePage::OtherPrograms:
        m_step->show(display);
        m_pages->setCurrentWidget(m_step);
        break;
    }
    // The keyboard is for the pages that strike keys; the others have its room.
    m_keyboard->setVisible(
        display.page == CoursePage::Introduction || display.page == CoursePage::Lesson);
    // The sentence is typed through the input method; every other page takes raw keys.
    const bool typing = display.page == CoursePage::OtherPrograms;
    // Turned off again on every other page, so a raw key never reaches an input method there.
    setInputMethodsEnabled(typing);
    if (typing)
        m_step->sentenceBox->setFocus();
    else if (QPushButton* button = firstButton(); button && button->isVisible())
        button->setFocus();
    // Rings are drawn after the page is shown, from the run's current display.
    m_keyboard->showRings(m_course->run().display());
}

int CourseWindow::pageIndex(CoursePage page) const
{
    switch (page) {
    case CoursePage::Introduction: return m_pages->indexOf(m_intro);
    case CoursePage::Lesson: return m_pages->indexOf(m_lesson);
    case CoursePage::Report: return m_pages->indexOf(m_report);
    case CoursePage::Article:
    // Both step pages map to the one StepPage.
    case CoursePage::OtherPrograms: break;
    }
    return m_pages->indexOf(m_step);
}

QPushButton* CourseWindow::firstButton() const
{
    const CourseDisplay& display = m_course->display();
    switch (display.page) {
    case CoursePage::Introduction: return m_intro->next;
    // A running lesson has no button for Enter; every key goes to the run.
    case CoursePage::Lesson: return display.running ? nullptr : m_lesson->start;
    case CoursePage::Report: return display.report.met ? m_report->next : m_report->again;
    case CoursePage::Article:
    // Once the step is done Enter moves on, and until then it opens the article or the set-up.
    case CoursePage::OtherPrograms: return display.stepDone ? m_step->next : m_step->open;
    }
    return nullptr;
}

void CourseWindow::runDisplayChanged(DisplayParts parts)
{
    const RunDisplay& run = m_course->run().display();
    if (parts & DisplayPart::Caption) {
        // Both strips get the caption, as either the lesson or the introduction's last step may
        // show it.
        m_lesson->strip->showRun(run);
        m_intro->strip->showRun(run);
    }
    if (parts & DisplayPart::Rings)
        m_keyboard->showRings(run);
}

void CourseWindow::keyPictureChanged(int keyIndex)
{
    // keyIndex indexes keyDown directly; the session gives the index and the window does no range
    // check.
    m_keyboard->showKey(keyIndex, m_course->run().display().keyDown[size_t(keyIndex)]);
}

void CourseWindow::openArticleWindow(const QString& articleFile)
{
    // The path joins the folder named "Spellfile" with the article's file name, e.g. that folder +
    // "/a.txt".
    emit articleRequested(m_environment.folderOf(QStringLiteral("Spellfile")) + u'/' + articleFile);
}

ui::Form::KeyRoute CourseWindow::keyDown(int virtualKey, quint64 eventTime)
{
    // While the run takes keys, every key is consumed: Esc stops the lesson and any other key goes
    // to the run with its event time.
    if (m_course->takesKeys()) {
        if (virtualKey == platform::vk::Escape)
            m_course->stopLesson();
        else
            m_course->keyDown(virtualKey, eventTime);
        return KeyRoute::Consumed;
    }
    if (virtualKey == platform::vk::Escape) {
        close();
        return KeyRoute::Consumed;
    }
    // On the page in other programs Enter goes on to the sentence box and its input method.
    if (virtualKey == platform::vk::Enter
        && m_course->display().page != CoursePage::OtherPrograms) {
        // With no button or a disabled one, Enter goes on to the focused control.
        if (QPushButton* button = firstButton(); button && button->isEnabled()) {
            button->click();
            return KeyRoute::Consumed;
        }
    }
    return KeyRoute::ToFocusedControl;
}

ui::Form::KeyRoute CourseWindow::keyUp(int virtualKey, quint64 eventTime)
{
    Q_UNUSED(eventTime)
    const bool taken = m_course->takesKeys();
    // A key-up after the run ended still lets its drawn key go.
    m_course->keyUp(virtualKey);
    // takesKeys is read before keyUp, so the route follows the state the key was released in, even
    // if keyUp ends the run.
    return taken ? KeyRoute::Consumed : KeyRoute::ToFocusedControl;
}

// Losing the keys releases every key the session holds down.
void CourseWindow::keysLost() { m_course->releaseAllKeys(); }

void CourseWindow::keysRegained(const platform::vk::KeySet& held) { m_course->keysRegained(held); }

void CourseWindow::closeEvent(QCloseEvent* event)
{
    // The session ends before the close is accepted; the close is never refused.
    m_course->endForClose();
    event->accept();
}

} // namespace keypractice

namespace keypractice {

platform::MessageRequest courseOffer()
{
    // Yes and No carry the captions "start learning" and "later".
    platform::MessageRequest offer;
    offer.text = QStringLiteral("欢迎!「双打入门」课程从第一个和击教起,一课一课带你学会用双打"
                                "在任何程序里打中文。\n\n现在开始学吗?以后也可以随时点"
                                "「双打入门」打开它。");
    offer.buttons = platform::MessageButtons::YesNo;
    offer.icon = platform::MessageIcon::Question;
    offer.yesText = QStringLiteral("开始学习(&S)");
    offer.noText = QStringLiteral("以后再说(&L)");
    return offer;
}

void offerCourseOnce(
    record::RecordSession& record, platform::Dialogs& dialogs, std::function<void()> showCourse)
{
    // record and dialogs are held by reference in the callback and must outlive the pending offer;
    // showCourse is moved in.
    record.whenCourseOfferDue([&record, &dialogs, showCourse = std::move(showCourse)] {
        const bool accepted = dialogs.message(courseOffer()) == platform::MessageAnswer::Yes;
        // The answer is stored before the course is shown, whichever way it goes.
        record.answerCourseOffer(accepted);
        if (accepted)
            showCourse();
    });
}

} // namespace keypractice
