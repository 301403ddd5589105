// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/window/settingspanel.h"

#include "keypractice/logic/practicerun.h"
#include "keypractice/window/coachcontrols.h"
#include "keypractice/window/fileframe.h"
#include "keypractice/window/panelcontrols.h"
#include "ui/commandlabel.h"
#include "ui/controls.h"
#include "ui/environment.h"
#include "ui/fonts.h"
#include "ui/shapes.h"
#include "ui/twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace keypractice {

namespace {

    // Two sizes of the Songti face: 10.5 points for the buttons, the count label and its edit, the
    // combo box and the check boxes of Frame4 and Frame5; 12 points for the radio buttons and
    // ChkCircal.
    QFont controlFont() { return ui::songti(10.5); }
    QFont optionFont() { return ui::songti(12); }

    // Blue is the caption colour of all four settings frames; the pale green MenuButton colours
    // cmdOpen, cmdRnd, cmdShutMenu and the four buttons in the panel's free corners.
    const QColor FrameCaption(0, 0, 255);
    const QColor MenuButton(201, 228, 202);
    const QColor WordExeColour(255, 255, 0);
    const QColor WordExeHoverColour(255, 0, 0);

    // The button belongs to `frame` as its Qt parent, and its object name is the one orderTabs
    // later looks up, so a name changed here must change there too.
    QPushButton* addButton(QWidget* frame, const char* name, const QString& caption,
        const QRect& twips, const QColor& back)
    {
        auto* button
            = place(new QPushButton(caption, frame), QLatin1String(name), controlFont(), twips);
        // Black on the design's colour, whatever the desktop's palette.
        ui::setBackColour(button, back);
        ui::setTextColour(button, Qt::black);
        return button;
    }

    // The rounded ring behind a button of "练习内容", orange when it marks the source of the items.
    ui::ShapeControl* addHighlight(QWidget* frame, const char* name, int top)
    {
        // Each ring is 1725 by 555 twips at left 165, while a ringed button is 1575 by 375 at left
        // 240: 75 twips of ring on each side and 90 above and below, so top 390 rings cmdOpen at
        // 480 and top 990 rings cmdRnd at 1080.
        auto* shape = new ui::ShapeControl(ui::ShapeControl::Kind::RoundedRectangle, frame);
        shape->setObjectName(QLatin1String(name));
        ui::placeTwips(shape, 165, top, 1725, 555);
        return shape;
    }

    // Fill and border take the same colour, so the ring reads as one solid shape in whatever
    // colour the items display gives.
    void showHighlight(ui::ShapeControl* shape, const platform::Rgb& colour)
    {
        shape->setFillColour(ui::toColour(colour));
        shape->setBorderColour(ui::toColour(colour));
    }

} // namespace

// `run` and `items` are captured by reference in the click handlers, so both must outlive the
// panel.
SettingsPanel::SettingsPanel(
    PracticeRun& run, ItemChoice& items, const ui::Environment& environment, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PicSet"));
    setPanelColour(this, ui::toColour(FrameBack));
    addKeyPositions(items);
    addContent(items);
    // Made after Frame4, so as a later sibling it is stacked above Frame4 and covers it when
    // shown.
    m_FraFile = new FileFrame(items, *environment.dialogs, environment.dataFolder, this);
    addPracticeWay(run);
    addOperations(run);
    addWordExe();
    // Made before showSettings and showItems, which both pass the display on to it.
    m_coach = std::make_unique<CoachControls>(this, run, items);
    showSettings(run.display());
    showItems(items.display());
    addKeyboardCheck();
    // Last, because orderTabs finds its widgets by object name and every one of them must exist by
    // now.
    orderTabs();
    // FraFile covers Frame4: what it covers is out of reach of Tab and of a screen reader.
    m_FraFile->installEventFilter(this);
}

void SettingsPanel::orderTabs()
{
    QList<QWidget*> order;
    for (const char* name :
        { "verdictBox", "togetherBox", "hintAfterMistakeBox", "weakButton", "targetBox",
            "OptKeyPos(0)", "OptKeyPos(1)", "OptKeyPos(2)", "cmdOpen", "cmdRnd", "ChkReset",
            "txtCharSum", "mFile", "cmdOK", "cmdShut", "OptSpeed(0)", "OptSpeed(1)", "cmbSpeed",
            "ChkCircal", "cmdStart", "cmdShow", "cmdShutMenu", "ChkShowPos", "ChkVoice",
            "courseButton", "keyCheckButton", "lblWordExe", "statsButton", "imeButton" })
        order << findChild<QWidget*>(QLatin1String(name));
    // Every name comes back from findChild, which searches all descendants, so controls inside
    // frames and inside FraFile are found as well.
    ui::chainTabOrder(order);
}

bool SettingsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_FraFile && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        m_Frame4->setVisible(event->type() == QEvent::Hide);
    return QWidget::eventFilter(watched, event);
}

// Defined here rather than in the header, where CoachControls is only declared, so that the
// unique_ptr can delete a complete type.
SettingsPanel::~SettingsPanel() = default;

void SettingsPanel::addKeyPositions(ItemChoice& items)
{
    QGroupBox* frame
        = addSettingsFrame(this, "Frame2", QStringLiteral("练习键位"), 1680, FrameCaption);
    auto* options = new QButtonGroup(frame);
    const QString captions[]
        = { QStringLiteral("全键盘"), QStringLiteral("左键盘"), QStringLiteral("右键盘") };
    // The button id is the key mode's index, so idClicked hands 0, 1 or 2 to the items and, as a
    // KeyMode, to FraFile. The radio tops step down by 720 twips: 480, 1200, 1920.
    for (int i = 0; i < chords::KeyModes; ++i) {
        m_OptKeyPos[i] = place(new QRadioButton(captions[i], frame), indexedName("OptKeyPos", i),
            optionFont(), { 480, 480 + i * 720, 1335, 495 });
        options->addButton(m_OptKeyPos[i], i);
    }
    // QButtonGroup::idClicked comes only from the learner, not from setChecked in showItems, so
    // showing the state never feeds back into the items.
    connect(options, &QButtonGroup::idClicked, this, [this, &items](int id) {
        items.clickOptKeyPos(id);
        m_FraFile->pointAt(chords::KeyMode(id), false);
    });
}

void SettingsPanel::addContent(ItemChoice& items)
{
    QGroupBox* frame
        = addSettingsFrame(this, "Frame4", QStringLiteral("练习内容"), 4560, FrameCaption);
    // Kept for eventFilter, which hides and shows this frame as FraFile is shown and hidden.
    m_Frame4 = frame;
    // Behind the buttons they ring.
    m_Shape1 = addHighlight(frame, "Shape1", 390);
    m_Shape2 = addHighlight(frame, "Shape2", 990);

    auto* open = addButton(
        frame, "cmdOpen", QStringLiteral("打开文本"), { 240, 480, 1575, 375 }, MenuButton);
    connect(open, &QPushButton::clicked, this, [this] {
        m_FraFile->show();
        // raise puts FraFile back on top of its siblings even if something was stacked over it
        // since.
        m_FraFile->raise();
    });
    auto* random = addButton(
        frame, "cmdRnd", QStringLiteral("随机选择"), { 240, 1080, 1575, 375 }, MenuButton);
    connect(random, &QPushButton::clicked, this, [&items] { items.clickRnd(); });

    m_ChkReset = place(new QCheckBox(QStringLiteral("文本内容置乱"), frame),
        QStringLiteral("ChkReset"), controlFont(), { 240, 1680, 1575, 255 });
    // clicked, rather than toggled, fires only on a click, so setChecked in showItems does not
    // echo back into the items.
    connect(
        m_ChkReset, &QCheckBox::clicked, this, [&items](bool ticked) { items.clickReset(ticked); });

    auto* count = place(new QLabel(QStringLiteral("字数:"), frame), QStringLiteral("Label1"),
        controlFont(), { 240, 2160, 525, 210 });
    ui::setTextColour(count, QColor(192, 64, 0));

    m_txtCharSum = place(
        new QLineEdit(frame), QStringLiteral("txtCharSum"), controlFont(), { 840, 2080, 855, 325 });
    count->setBuddy(m_txtCharSum); // its name to a screen reader
    m_txtCharSum->setAlignment(Qt::AlignCenter);
    // Six characters at most. The text goes to the items on each edit, and showItems writes back
    // only text that differs.
    m_txtCharSum->setMaxLength(6);
    // textEdited, unlike textChanged, is not emitted by setText, so the write-back in showItems
    // sends nothing back.
    connect(m_txtCharSum, &QLineEdit::textEdited, this,
        [&items](const QString& text) { items.editCharSum(text); });
}

void SettingsPanel::addPracticeWay(PracticeRun& run)
{
    QGroupBox* frame
        = addSettingsFrame(this, "Frame3", QStringLiteral("练习方式"), 7440, FrameCaption);
    auto* options = new QButtonGroup(frame);
    const QString captions[] = { QStringLiteral("自由练习"), QStringLiteral("定速练习") };
    for (int i = 0; i < 2; ++i) {
        // Id 0 is free practice and id 1 is fixed speed; the tops are 480 and 960 twips.
        m_OptSpeed[i] = place(new QRadioButton(captions[i], frame), indexedName("OptSpeed", i),
            optionFont(), { 480, 480 + i * 480, 1335, 375 });
        options->addButton(m_OptSpeed[i], i);
    }
    connect(options, &QButtonGroup::idClicked, this, [&run](int id) { run.clickOptSpeed(id); });

    m_cmbSpeed = place(
        new QComboBox(frame), QStringLiteral("cmbSpeed"), controlFont(), { 480, 1560, 1215, 330 });
    // The entries come from PracticeRun itself, so the index passed by activated matches the run's
    // own list. activated is not emitted by setCurrentIndex in showSettings.
    m_cmbSpeed->addItems(PracticeRun::speedEntries());
    m_cmbSpeed->setAccessibleName(QStringLiteral("定速练习每分钟的项数"));
    connect(
        m_cmbSpeed, &QComboBox::activated, this, [&run](int index) { run.clickSpeedEntry(index); });

    m_ChkCircal = place(new QCheckBox(QStringLiteral("循环练习"), frame),
        QStringLiteral("ChkCircal"), optionFont(), { 480, 2160, 1335, 255 });
    ui::setTextColour(m_ChkCircal, QColor(255, 0, 255));
    connect(
        m_ChkCircal, &QCheckBox::clicked, this, [&run](bool ticked) { run.clickCircal(ticked); });
}

void SettingsPanel::addOperations(PracticeRun& run)
{
    QGroupBox* frame
        = addSettingsFrame(this, "Frame5", QStringLiteral("操作项目"), 10320, FrameCaption);

    // Not kept as a member: nothing redraws it later. cmdShow is kept because showSettings enables
    // and disables it.
    auto* start = addButton(
        frame, "cmdStart", QStringLiteral("练习"), { 240, 480, 735, 375 }, QColor(255, 192, 192));
    connect(start, &QPushButton::clicked, this, [&run] { run.clickStart(); });

    m_cmdShow = addButton(
        frame, "cmdShow", QStringLiteral("演示"), { 1080, 480, 735, 375 }, QColor(192, 192, 255));
    connect(m_cmdShow, &QPushButton::clicked, this, [&run] { run.clickShow(); });

    m_cmdShutMenu = addButton(
        frame, "cmdShutMenu", QStringLiteral("关闭菜单"), { 240, 1080, 1575, 375 }, MenuButton);
    connect(m_cmdShutMenu, &QPushButton::clicked, this, [&run] { run.clickShutMenu(); });

    m_ChkShowPos = place(new QCheckBox(QStringLiteral(" 显示键位"), frame),
        QStringLiteral("ChkShowPos"), controlFont(), { 360, 1560, 1335, 375 });
    connect(
        m_ChkShowPos, &QCheckBox::clicked, this, [&run](bool ticked) { run.clickShowPos(ticked); });

    m_ChkVoice = place(new QCheckBox(QStringLiteral(" 声音提示"), frame),
        QStringLiteral("ChkVoice"), controlFont(), { 360, 2040, 1335, 375 });
    connect(m_ChkVoice, &QCheckBox::clicked, this, [&run](bool ticked) { run.clickVoice(ticked); });
}

void SettingsPanel::addWordExe()
{
    // The circle lies behind the caption.
    auto* circle = new ui::ShapeControl(ui::ShapeControl::Kind::Circle, this);
    circle->setObjectName(QStringLiteral("Shape3"));
    circle->setBorderColour(QColor(255, 0, 255));
    circle->setFillColour(QColor(0, 128, 128));
    // The circle is 855 twips square at top 1200. The label below has the same left and size but a
    // top of 1320, so its two lines start 120 twips inside the circle.
    ui::placeTwips(circle, 12960, 1200, 855, 855);

    // "文章练习": two lines of two characters inside the circle; red while the mouse is on it,
    // yellow again when the mouse leaves it for the panel.
    m_lblWordExe = new ui::CommandLabel(QStringLiteral("文章练习"), this);
    m_lblWordExe->setObjectName(QStringLiteral("lblWordExe"));
    ui::setDesignFont(m_lblWordExe, ui::songti(15));
    m_lblWordExe->setWordWrap(true);
    m_lblWordExe->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_lblWordExe->setCursor(Qt::PointingHandCursor);
    // F2 opens the article practice from the keyboard as well as by mouse.
    m_lblWordExe->setShortcut(QKeySequence(Qt::Key_F2));
    ui::setTextColour(m_lblWordExe, WordExeColour);
    ui::placeTwips(m_lblWordExe, 12960, 1320, 855, 855);
    connect(m_lblWordExe, &ui::CommandLabel::mouseMoved, this,
        [this] { ui::setTextColour(m_lblWordExe, WordExeHoverColour); });
    connect(m_lblWordExe, &ui::CommandLabel::mouseLeft, this,
        [this] { ui::setTextColour(m_lblWordExe, WordExeColour); });

    // The practice record, below the circle in the free corner of the panel, in the look of the
    // panel's other buttons, level with the frames' lower edge.
    m_statsButton = addButton(this, "statsButton", QStringLiteral("练习记录(&R)"),
        { 12600, 2385, 1575, 375 }, MenuButton);
}

void SettingsPanel::showSettings(const RunDisplay& display)
{
    // Only the radio whose index equals OptSpeed is checked. Each one's colour comes from the run,
    // one colour per option.
    for (int i = 0; i < 2; ++i) {
        m_OptSpeed[i]->setChecked(display.OptSpeed == i);
        ui::setTextColour(m_OptSpeed[i], ui::toColour(display.OptSpeedColour[i]));
    }
    // The combo box is shown and enabled as the run says. Nothing here emits activated, so the run
    // is not told again.
    m_cmbSpeed->setEnabled(display.cmbSpeedEnabled);
    m_cmbSpeed->setCurrentIndex(display.cmbSpeedIndex);
    m_cmdShow->setEnabled(display.cmdShowEnabled);
    m_ChkShowPos->setChecked(display.ChkShowPos);
    m_ChkVoice->setChecked(display.ChkVoice);
    m_ChkCircal->setChecked(display.ChkCircal);
    m_ChkCircal->setEnabled(display.ChkCircalEnabled);
    m_coach->show(display);
}

void SettingsPanel::showItems(const ItemsDisplay& display)
{
    // As in showSettings: the index in OptKeyPos picks the checked radio, and each radio has its
    // own colour.
    for (int i = 0; i < chords::KeyModes; ++i) {
        m_OptKeyPos[i]->setChecked(display.OptKeyPos == i);
        ui::setTextColour(m_OptKeyPos[i], ui::toColour(display.OptKeyPosColour[i]));
    }
    showHighlight(m_Shape1, display.Shape1);
    showHighlight(m_Shape2, display.Shape2);
    m_ChkReset->setChecked(display.ChkReset);
    m_coach->showItems(display);
    // Setting the same text again would move the learner's cursor.
    if (m_txtCharSum->text() != display.txtCharSum)
        m_txtCharSum->setText(display.txtCharSum);
}

void SettingsPanel::addKeyboardCheck()
{
    // The keyboard check, above the circle in the free corner of the panel, in the look of the
    // panel's other buttons, level with the frames' first buttons.
    m_keyCheckButton = addButton(this, "keyCheckButton", QStringLiteral("键盘检测(&K)"),
        { 12600, 480, 1575, 375 }, MenuButton);
    // The input method in other programs, below the practice record in the same free column, in
    // the same look.
    m_imeButton = addButton(this, "imeButton", QStringLiteral("双打输入法(&I)"),
        { 12600, 2865, 1575, 375 }, MenuButton);
    // The course 双打入门, beside the input method: in the free strip under the frame "操作项目",
    // as wide as the frame's own buttons and in their look.
    m_courseButton = addButton(this, "courseButton", QStringLiteral("双打入门(&L)"),
        { 10560, 2940, 1575, 375 }, MenuButton);
}

} // namespace keypractice
