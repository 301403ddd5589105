// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypractice/logic/course/coursedisplay.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace report {
class PractisedItemsView;
}

namespace keypractice {

class CaptionLabel;
class VerdictLabel;

// The item to strike, large, with what it stands for above it and the verdict on the last stroke
// below it, in colours that read on the palette's base.
class StrokeStrip final : public QWidget {
public:
    explicit StrokeStrip(QWidget* parent = nullptr);

    void showRun(const RunDisplay& display);
    void showItemText(const QString& text);

private:
    QLabel* m_itemText = nullptr;
    CaptionLabel* m_caption = nullptr;
    VerdictLabel* m_verdict = nullptr;
};

// A page of the course: a heading over its words, and a row of buttons at its foot.
class CoursePageBase : public QWidget {
public:
    explicit CoursePageBase(const QString& name, QWidget* parent = nullptr);

protected:
    QLabel* addText(const QString& name, bool heading = false);
    QPushButton* addButton(const QString& name, const QString& caption);
    void addBody(QWidget* body);
    void finish();

private:
    QVBoxLayout* m_layout = nullptr;
    QHBoxLayout* m_buttons = nullptr;
};

class IntroductionPage final : public CoursePageBase {
public:
    explicit IntroductionPage(QWidget* parent = nullptr);
    void show(const CourseDisplay& display);
    void showDemoStep(const DemoStep& step);

    QPushButton* back = nullptr;
    QPushButton* next = nullptr;
    StrokeStrip* strip = nullptr;

private:
    QLabel* m_step = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_text = nullptr;
    QLabel* m_demo = nullptr;
    QLabel* m_result = nullptr;
};

class LessonPage final : public CoursePageBase {
public:
    explicit LessonPage(QWidget* parent = nullptr);
    void show(const CourseDisplay& display);
    void showItem(const CourseDisplay& display);

    QPushButton* start = nullptr;
    QPushButton* stop = nullptr;
    StrokeStrip* strip = nullptr;

private:
    QLabel* m_title = nullptr;
    QLabel* m_goal = nullptr;
    QLabel* m_about = nullptr;
    QLabel* m_letters = nullptr;
    QLabel* m_notice = nullptr;
    QLabel* m_count = nullptr;
};

class LessonReportPage final : public CoursePageBase {
public:
    explicit LessonReportPage(QWidget* parent = nullptr);
    void show(const CourseDisplay& display);

    QPushButton* next = nullptr;
    QPushButton* again = nullptr;

private:
    QLabel* m_title = nullptr;
    QLabel* m_verdict = nullptr;
    QLabel* m_figures = nullptr;
    QLabel* m_letters = nullptr;
    QLabel* m_next = nullptr;
    QLabel* m_itemsHeading = nullptr;
    report::PractisedItemsView* m_items = nullptr;
};

// The short article, and the step in other programs.
class StepPage final : public CoursePageBase {
public:
    explicit StepPage(QWidget* parent = nullptr);
    void show(const CourseDisplay& display);

    QPushButton* open = nullptr; // the article window, or the input method's set-up
    QPushButton* next = nullptr;
    QLineEdit* sentenceBox = nullptr;

private:
    QLabel* m_title = nullptr;
    QLabel* m_goal = nullptr;
    QLabel* m_about = nullptr;
    QLabel* m_sentence = nullptr;
    QLabel* m_state = nullptr;
};

} // namespace keypractice
