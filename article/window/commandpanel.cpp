// SPDX-License-Identifier: GPL-3.0-or-later
#include "article/window/commandpanel.h"

#include "ui/commandlabel.h"
#include "ui/controls.h"
#include "ui/filelistbox.h"
#include "ui/fonts.h"
#include "ui/shapes.h"
#include "ui/twips.h"

#include <QButtonGroup>
#include <QColor>
#include <QComboBox>
#include <QPalette>
#include <QRadioButton>
#include <QScrollBar>

namespace article {

namespace {

    ui::ShapeControl* addShape(QWidget* parent, const char* name, const QColor& fill, int left,
        int top, int width, int height)
    {
        auto* shape = new ui::ShapeControl(ui::ShapeControl::Kind::RoundedRectangle, parent);
        shape->setObjectName(QLatin1String(name));
        shape->setFillColour(fill);
        ui::placeTwips(shape, left, top, width, height);
        return shape;
    }

    QLabel* addCaption(QWidget* parent, const char* name, const QString& caption, int left, int top)
    {
        auto* label = new QLabel(caption, parent);
        label->setObjectName(QLatin1String(name));
        ui::setDesignFont(label, ui::songti(10.5));
        ui::placeTwips(label, left, top, 525, 210);
        label->adjustSize();
        return label;
    }

    const QColor PanelBack(202, 141, 231);
    // The links of our own on the panel: blue that reads 5:1 on the lilac.
    const QColor LinkBlue(0, 0, 170);
    const QColor CommandFill(129, 4, 147);

} // namespace

CommandPanel::CommandPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("操作"), parent)
{
    setObjectName(QStringLiteral("FraOpe"));
    ui::setDesignFont(this, ui::songti(10.5));
    // Black on lilac inside, whatever the desktop's palette (the frames' rule).
    ui::setBackColour(this, PanelBack);
    ui::setTextColour(this, Qt::black);
    setMouseTracking(true);

    auto* kinds = addShape(this, "Shape1", QColor(128, 0, 128), 240, 480, 1935, 1815);
    kinds->setBorderColour(QColor(0, 192, 192));
    const QString captions[] = { QStringLiteral("使用拼音码"), QStringLiteral("使用五笔码"),
        QStringLiteral("使用英文码") };
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < codetables::CodeKinds; ++i) {
        auto* option = new QRadioButton(captions[i], this);
        option->setObjectName(QStringLiteral("OptSelCode(%1)").arg(i));
        ui::setDesignFont(option, ui::songti(12));
        ui::setBackColour(option, QColor(128, 0, 128));
        ui::setTextColour(option, QColor(255, 255, 0));
        ui::placeTwips(option, 360, 600 + 480 * i, 1575, 495);
        group->addButton(option, i);
        m_OptSelCode[i] = option;
    }
    m_OptSelCode[0]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, &CommandPanel::codeKindClicked);

    m_lblStart = addCommand("Shape2", "lblStart", QStringLiteral("开始"), 2760);
    m_lblStart->setShortcut(QKeySequence(Qt::Key_F5));
    m_lblExit = addCommand("Shape3", "lblExit", QStringLiteral("关闭"), 3480);
    // F2 switches between the practice windows, in both.
    m_lblExit->setShortcut(QKeySequence(Qt::Key_F2));
    connect(m_lblStart, &ui::CommandLabel::clicked, this, &CommandPanel::startClicked);
    connect(m_lblStart, &ui::CommandLabel::mouseMoved, this, &CommandPanel::mouseOverStart);
    connect(m_lblExit, &ui::CommandLabel::clicked, this, &CommandPanel::exitClicked);
    connect(m_lblExit, &ui::CommandLabel::mouseMoved, this, &CommandPanel::mouseOverExit);

    // "双拼方案": in the free band between "关闭" and the font size, as a row like the font size's
    // below it, the caption at the same place and the box as wide as the scroll bar.
    QLabel* schemeCaption = addCaption(this, "schemeCaption", QStringLiteral("双拼:"), 240, 4140);
    m_schemeBox = new QComboBox(this);
    m_schemeBox->setObjectName(QStringLiteral("schemeBox"));
    ui::setDesignFont(m_schemeBox, ui::songti(10.5));
    m_schemeBox->setToolTip(QStringLiteral("双拼方案:使用拼音码时的编码库和提示"));
    // Greyed during a run as the code kinds are, yet still readable on the panel's lilac.
    QPalette schemePalette = m_schemeBox->palette();
    for (QPalette::ColorRole role : { QPalette::ButtonText, QPalette::Text, QPalette::WindowText })
        schemePalette.setColor(QPalette::Disabled, role, QColor(0x4b, 0x3b, 0x5a));
    m_schemeBox->setPalette(schemePalette);
    for (codetables::ShuangpinScheme scheme : codetables::ShuangpinSchemes)
        m_schemeBox->addItem(codetables::schemeName(scheme));
    ui::placeTwips(m_schemeBox, 840, 4065, 1215, 330);
    schemeCaption->setBuddy(m_schemeBox); // its name to a screen reader
    connect(m_schemeBox, &QComboBox::activated, this,
        [this](int index) { emit schemeChosen(codetables::ShuangpinScheme(index)); });

    QLabel* sizeCaption = addCaption(this, "Label1", QStringLiteral("字号:"), 240, 4440);
    m_HScroll1 = new QScrollBar(Qt::Horizontal, this);
    m_HScroll1->setObjectName(QStringLiteral("HScroll1"));
    m_HScroll1->setRange(4, 10);
    m_HScroll1->setSingleStep(1);
    m_HScroll1->setPageStep(1);
    m_HScroll1->setValue(4);
    m_HScroll1->setTracking(false); // a change when the thumb is let go, not while it moves
    m_HScroll1->setFocusPolicy(Qt::StrongFocus); // the arrow keys change the size too
    ui::placeTwips(m_HScroll1, 840, 4440, 1215, 255);
    sizeCaption->setBuddy(m_HScroll1);
    connect(m_HScroll1, &QScrollBar::valueChanged, this, &CommandPanel::fontSizeChanged);

    m_lblOpen = addCommand("Shape4", "lblOpen", QStringLiteral("打开"), 5160);
    m_lblOpen->setShortcut(QKeySequence(Qt::Key_F3));
    connect(m_lblOpen, &ui::CommandLabel::clicked, this, &CommandPanel::openClicked);
    connect(m_lblOpen, &ui::CommandLabel::mouseMoved, this, &CommandPanel::mouseOverOpen);

    m_FraSelFile = new QGroupBox(QStringLiteral("选择下列文章:"), this);
    m_FraSelFile->setObjectName(QStringLiteral("FraSelFile"));
    ui::setDesignFont(m_FraSelFile, ui::songti(10.5));
    ui::setTextColour(m_FraSelFile, QColor(0, 0, 255));
    ui::setBackColour(m_FraSelFile, PanelBack);
    ui::placeTwips(m_FraSelFile, 120, 5640, 2175, 4335);
    m_mFile = new ui::FileListBox(m_FraSelFile);
    m_mFile->setObjectName(QStringLiteral("mFile"));
    m_mFile->setAccessibleName(QStringLiteral("选择下列文章"));
    ui::setDesignFont(m_mFile, ui::songtiNames(10.5));
    ui::setTextColour(m_mFile, Qt::black);
    ui::placeTwips(m_mFile, 0, 240, 2175, 4020);
    connect(m_mFile, &ui::FileListBox::fileClicked, this, &CommandPanel::fileClicked);

    // The practice record: a link on the panel's caption line, right of "操作", in the blue of
    // the panel's other captions, deep enough to be read on the lilac.
    m_statsLabel = new ui::CommandLabel(QStringLiteral("练习记录"), this);
    m_statsLabel->setObjectName(QStringLiteral("statsLabel"));
    ui::setDesignFont(m_statsLabel, ui::songti(10.5));
    m_statsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_statsLabel->setCursor(Qt::PointingHandCursor);
    ui::setTextColour(m_statsLabel, LinkBlue);
    m_statsLabel->setShortcut(QKeySequence(Qt::Key_F7));
    ui::placeTwips(m_statsLabel, 1095, 0, 1200, 240);
    connect(m_statsLabel, &ui::CommandLabel::clicked, this, &CommandPanel::recordClicked);

    // The input method in other programs: a link in the free band between the code kinds and
    // "开始", in the blue of the panel's captions, deep enough to be read on the lilac.
    m_imeLabel = new ui::CommandLabel(QStringLiteral("双打输入法"), this);
    m_imeLabel->setObjectName(QStringLiteral("imeLabel"));
    ui::setDesignFont(m_imeLabel, ui::songti(10.5));
    m_imeLabel->setAlignment(Qt::AlignCenter);
    m_imeLabel->setCursor(Qt::PointingHandCursor);
    ui::setTextColour(m_imeLabel, LinkBlue);
    m_imeLabel->setShortcut(QKeySequence(Qt::Key_F8));
    ui::placeTwips(m_imeLabel, 360, 2400, 1695, 240);
    connect(m_imeLabel, &ui::CommandLabel::clicked, this, &CommandPanel::inputMethodClicked);

    showDisplay(WordDisplay {});
}

// A command: a label on a rounded shape of its own.
ui::CommandLabel* CommandPanel::addCommand(
    const char* shapeName, const char* name, const QString& caption, int top)
{
    addShape(this, shapeName, CommandFill, 360, top, 1695, 555);
    auto* label = new ui::CommandLabel(caption, this);
    label->setObjectName(QLatin1String(name));
    ui::setDesignFont(label, ui::songti(14.25));
    label->setAlignment(Qt::AlignCenter);
    ui::placeTwips(label, 360, top + 120, 1695, 420);
    return label;
}

void CommandPanel::showDisplay(const WordDisplay& display)
{
    m_OptSelCode[0]->setEnabled(display.OptSelCodeEnabled);
    m_OptSelCode[1]->setEnabled(display.OptSelCodeEnabled);
    // Not during a run, like the code kinds whose table it is.
    m_schemeBox->setEnabled(display.OptSelCodeEnabled);
    m_mFile->setEnabled(display.mFileEnabled);
    m_lblStart->setText(display.lblStart);
    ui::setTextColour(m_lblStart, ui::toColour(display.lblStartColour));
    ui::setTextColour(m_lblExit, ui::toColour(display.lblExitColour));
    ui::setTextColour(m_lblOpen, ui::toColour(display.lblOpenColour));
}

void CommandPanel::showScheme(codetables::ShuangpinScheme scheme)
{
    m_schemeBox->setCurrentIndex(int(scheme));
}

void CommandPanel::mouseMoveEvent(QMouseEvent* event)
{
    QGroupBox::mouseMoveEvent(event);
    emit mouseOverPanel();
}

} // namespace article
