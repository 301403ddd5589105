// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/window/course/coursepages.h"

#include "keypractice/window/captionlabel.h"
#include "keypractice/window/verdictlabel.h"
#include "report/window/practiseditemsview.h"
#include "ui/controls.h"
#include "ui/fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace keypractice {

namespace {

    // A window colour below half lightness counts as a dark palette, and readable picks its dark
    // shades from this test.
    bool isDark(const QWidget* widget)
    {
        return widget->palette().color(QPalette::Window).lightnessF() < 0.5;
    }

    // The run's colours as they read on the palette: the caption's alternating red and green and
    // a wrong stroke's yellow, each in the shade that reads at 4.5:1 at least on the window.
    QColor readable(const platform::Rgb& colour, const QWidget* widget)
    {
        namespace colours = platform::colours;
        const bool dark = isDark(widget);
        // Red is where every colour starts: any run colour that is neither green nor yellow is
        // drawn in the red shade, dark or light as the palette is.
        QColor shown = dark ? QColor(255, 138, 128) : QColor(198, 40, 40);
        if (colour == colours::Green)
            shown = dark ? QColor(156, 204, 101) : QColor(46, 125, 50);
        else if (colour == colours::Yellow)
            shown = dark ? QColor(255, 213, 79) : QColor(141, 91, 0);
        // The chosen shade is handed with the window colour to ui::readableOn, and what it returns
        // is the colour actually drawn.
        return ui::readableOn(shown, widget->palette().color(QPalette::Window));
    }

    void setBold(QLabel* label, double scale)
    {
        QFont font = label->font();
        font.setBold(true);
        // The size is scaled from the label's current point size, so 1.0 only makes it bold; a
        // 9-point label at 1.4 becomes 12.6-point bold.
        font.setPointSizeF(font.pointSizeF() * scale);
        label->setFont(font);
    }

} // namespace

StrokeStrip::StrokeStrip(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("strokeStrip"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_itemText = new QLabel(this);
    m_itemText->setObjectName(QStringLiteral("itemTextLabel"));
    m_itemText->setAccessibleName(QStringLiteral("本项的字"));
    m_itemText->setAlignment(Qt::AlignCenter);
    m_itemText->setFont(ui::kaiti(26, true));
    // The item text stays hidden until showItemText gets text that is not empty.
    m_itemText->hide();
    m_caption = new CaptionLabel(this);
    m_caption->setObjectName(QStringLiteral("courseCaption"));
    m_caption->setAccessibleName(QStringLiteral("要打的字母"));
    m_caption->setFont(ui::songtiLetters(36));
    // At least one line of the caption's own font is kept, so the strip keeps that height while
    // the caption has no letters.
    m_caption->setMinimumHeight(m_caption->fontMetrics().height());
    m_verdict = new VerdictLabel(this);
    m_verdict->setObjectName(QStringLiteral("courseVerdict"));
    m_verdict->setAccessibleName(QStringLiteral("和击提示"));
    m_verdict->setFont(ui::kaiti(13, true));
    // Two lines of room are kept for the verdict, however long or short it is.
    m_verdict->setMinimumHeight(m_verdict->fontMetrics().height() * 2);
    layout->addWidget(m_itemText);
    layout->addWidget(m_caption);
    layout->addWidget(m_verdict);
}

void StrokeStrip::showRun(const RunDisplay& display)
{
    // Colours are resolved against this widget's palette at each call, so a palette change shows
    // from the next run update.
    m_caption->setCaption(display.lblAlph, readable(display.lblAlphColour, this));
    // The letters also go to the accessible description, so a screen reader gets the caption's
    // text and not only its name.
    m_caption->setAccessibleDescription(display.lblAlph);
    m_verdict->setVerdict(display.verdictLine, readable(display.verdictColour, this));
}

void StrokeStrip::showItemText(const QString& text)
{
    m_itemText->setText(text);
    // Empty text hides the label, so an item with nothing above it leaves no gap.
    m_itemText->setVisible(!text.isEmpty());
}

CoursePageBase::CoursePageBase(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    m_layout = new QVBoxLayout(this);
    // The buttons row has no parent yet; finish puts it into the page's column. Derived
    // constructors call addText, addBody and addButton in the order the parts should stack, then
    // finish once.
    m_buttons = new QHBoxLayout;
}

QLabel* CoursePageBase::addText(const QString& name, bool heading)
{
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setWordWrap(true);
    // Plain text: the display's strings are never read as rich text markup.
    label->setTextFormat(Qt::PlainText);
    if (heading)
        setBold(label, 1.4);
    m_layout->addWidget(label);
    return label;
}

QPushButton* CoursePageBase::addButton(const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    // Buttons go into the row in call order, not into the column.
    m_buttons->addWidget(button);
    return button;
}

void CoursePageBase::addBody(QWidget* body) { m_layout->addWidget(body); }

void CoursePageBase::finish()
{
    // The stretch before the row pushes the buttons to the page's foot.
    m_layout->addStretch();
    // A stretch at the row's start sets the buttons at its right.
    m_buttons->insertStretch(0);
    m_layout->addLayout(m_buttons);
}

IntroductionPage::IntroductionPage(QWidget* parent)
    : CoursePageBase(QStringLiteral("introductionPage"), parent)
{
    m_step = addText(QStringLiteral("introStepLabel"));
    m_title = addText(QStringLiteral("introTitleLabel"), true);
    m_text = addText(QStringLiteral("introTextLabel"));
    m_demo = addText(QStringLiteral("introDemoLabel"));
    // The demo caption is set by showDemoStep as the keyboard plays each step; show only decides
    // whether the label is shown at all.
    setBold(m_demo, 1.2);
    strip = new StrokeStrip(this);
    addBody(strip);
    m_result = addText(QStringLiteral("introResultLabel"));
    setBold(m_result, 1.1);
    back = addButton(QStringLiteral("introBackButton"), QStringLiteral("上一步(&B)"));
    next = addButton(QStringLiteral("introNextButton"), QStringLiteral("下一步(&N)"));
    finish();
}

void IntroductionPage::show(const CourseDisplay& display)
{
    // introStep counts from zero: step 2 of 3 steps is the last, shown as "3 / 3".
    const bool last = display.introStep + 1 >= display.introSteps;
    m_step->setText(
        QStringLiteral("入门介绍 %1 / %2").arg(display.introStep + 1).arg(display.introSteps));
    m_title->setText(display.intro.title);
    m_text->setText(display.intro.text);
    m_demo->setVisible(!display.intro.demo.isEmpty());
    // The strip, where the first chord is tried, appears only on the last step.
    strip->setVisible(last);
    m_result->setVisible(last && display.firstChordStruck);
    // The text is always set; the visibility above decides whether it is read.
    m_result->setText(QStringLiteral("打对了!这就是和击。按「开始第 1 课」开始学习。"));
    back->setEnabled(display.introStep > 0);
    // Three captions: "next" before the last step, "start lesson 1" once the chord is struck, and
    // "try again" otherwise.
    next->setText(!last                ? QStringLiteral("下一步(&N)")
            : display.firstChordStruck ? QStringLiteral("开始第 1 课(&N)")
                                       : QStringLiteral("再试一次(&N)"));
    // Next is disabled only on the last step while a try runs and the chord is not yet struck;
    // once the try stops, "try again" is enabled.
    next->setEnabled(!last || display.firstChordStruck || !display.running);
}

void IntroductionPage::showDemoStep(const DemoStep& step) { m_demo->setText(step.caption); }

LessonPage::LessonPage(QWidget* parent)
    : CoursePageBase(QStringLiteral("lessonPage"), parent)
{
    m_title = addText(QStringLiteral("lessonTitleLabel"), true);
    m_goal = addText(QStringLiteral("lessonGoalLabel"));
    // A scale of 1.0 only makes the goal bold.
    setBold(m_goal, 1.0);
    m_about = addText(QStringLiteral("lessonAboutLabel"));
    m_letters = addText(QStringLiteral("lessonLettersLabel"));
    strip = new StrokeStrip(this);
    addBody(strip);
    m_notice = addText(QStringLiteral("lessonNoticeLabel"));
    setBold(m_notice, 1.0);
    m_count = addText(QStringLiteral("lessonCountLabel"));
    start = addButton(QStringLiteral("lessonStartButton"), QStringLiteral("开始(&S)"));
    stop = addButton(QStringLiteral("lessonStopButton"), QStringLiteral("停止(Esc)"));
    finish();
}

void LessonPage::show(const CourseDisplay& display)
{
    m_title->setText(display.lessonTitle);
    m_goal->setText(display.goalText);
    m_about->setText(display.aboutText);
    // While a run is on, the about text and start give way to stop and the strip; start is the
    // default button only while it is shown.
    m_about->setVisible(!display.running);
    start->setVisible(!display.running);
    start->setDefault(!display.running);
    stop->setVisible(display.running);
    strip->setVisible(display.running);
    // A full show always ends with showItem, so the window can call showItem alone when only the
    // item has changed.
    showItem(display);
}

void LessonPage::showItem(const CourseDisplay& display)
{
    m_letters->setText(display.lettersText);
    m_letters->setVisible(!display.lettersText.isEmpty());
    m_notice->setText(display.notice);
    // The notice is shown only during a run, and only when it has text.
    m_notice->setVisible(display.running && !display.notice.isEmpty());
    // Running: "已打 3 / 10 项" after 3 of 10 items; otherwise the total with how to start.
    m_count->setText(display.running
            ? QStringLiteral("已打 %1 / %2 项").arg(display.itemsDone).arg(display.itemCount)
            : QStringLiteral("共 %1 项,按「开始」或 Enter 开始,第一个键按下时开始计时。")
                  .arg(display.itemCount));
    // With no items the count line is hidden in both states.
    m_count->setVisible(display.itemCount > 0);
    strip->showItemText(display.itemText);
}

LessonReportPage::LessonReportPage(QWidget* parent)
    : CoursePageBase(QStringLiteral("lessonReportPage"), parent)
{
    m_title = addText(QStringLiteral("reportTitleLabel"), true);
    m_verdict = addText(QStringLiteral("reportVerdictLabel"));
    setBold(m_verdict, 1.3);
    m_figures = addText(QStringLiteral("reportFiguresLabel"));
    m_letters = addText(QStringLiteral("reportLettersLabel"));
    m_next = addText(QStringLiteral("reportNextLabel"));
    setBold(m_next, 1.0);
    m_itemsHeading = addText(QStringLiteral("reportItemsHeading"));
    m_items = new report::PractisedItemsView(this);
    addBody(m_items);
    again = addButton(QStringLiteral("reportAgainButton"), QStringLiteral("再练一次(&A)"));
    next = addButton(QStringLiteral("reportNextButton"), QStringLiteral("下一课(&N)"));
    finish();
}

void LessonReportPage::show(const CourseDisplay& display)
{
    const LessonReport& report = display.report;
    m_title->setText(report.title);
    m_verdict->setText(report.verdict);
    m_figures->setText(report.figures);
    m_letters->setText(report.letters);
    // An empty letters line is hidden.
    m_letters->setVisible(!report.letters.isEmpty());
    m_next->setText(report.next);
    m_itemsHeading->setText(report.itemsHeading);
    m_items->showItems(report.items);
    // With the goal met, next is enabled and the default; otherwise again is the default and next
    // stays disabled.
    next->setEnabled(report.met);
    next->setDefault(report.met);
    again->setDefault(!report.met);
}

StepPage::StepPage(QWidget* parent)
    : CoursePageBase(QStringLiteral("stepPage"), parent)
{
    m_title = addText(QStringLiteral("stepTitleLabel"), true);
    m_goal = addText(QStringLiteral("stepGoalLabel"));
    m_about = addText(QStringLiteral("stepAboutLabel"));
    m_sentence = addText(QStringLiteral("stepSentenceLabel"));
    m_sentence->setFont(ui::kaiti(22, true));
    sentenceBox = new QLineEdit(this);
    sentenceBox->setObjectName(QStringLiteral("sentenceBox"));
    sentenceBox->setAccessibleName(QStringLiteral("在这里用双打输入法打出上面的句子"));
    sentenceBox->setPlaceholderText(QStringLiteral("在这里用双打输入法打出上面的句子"));
    addBody(sentenceBox);
    m_state = addText(QStringLiteral("stepStateLabel"));
    setBold(m_state, 1.1);
    open = addButton(QStringLiteral("stepOpenButton"), QString());
    next = addButton(QStringLiteral("stepNextButton"), QStringLiteral("下一课(&N)"));
    finish();
}

void StepPage::show(const CourseDisplay& display)
{
    // One page serves both the article step and the step in other programs; this flag picks the
    // goal, the sentence box and the captions.
    const bool article = display.page == CoursePage::Article;
    m_title->setText(display.lessonTitle);
    m_goal->setText(display.goalText);
    m_goal->setVisible(article);
    m_about->setText(display.aboutText);
    m_sentence->setText(display.sentence);
    m_sentence->setVisible(!article);
    sentenceBox->setVisible(!article);
    // The window's connection for open makes the same page test to choose between openArticle and
    // setUpInputMethod.
    open->setText(article ? QStringLiteral("打开文章练习(&O)") : QStringLiteral("设置输入法(&O)"));
    m_state->setText(display.stepDone
            ? QStringLiteral("这一步已经完成。")
            : (article ? QStringLiteral("打完文章并达到目标后,这一步就完成了。")
                       : QStringLiteral("打出这句话,这一步就完成了。")));
    // shown is an index into lessons: with 5 lessons and shown 4, 5 < 5 fails, so next stays
    // disabled on the last lesson even when the step is done.
    next->setEnabled(display.stepDone && display.shown + 1 < display.lessons.size());
}

} // namespace keypractice
