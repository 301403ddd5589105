// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/window/runpanel.h"

#include "chords/window/keygeometry.h"
#include "keypractice/window/captionlabel.h"
#include "keypractice/window/panelcontrols.h"
#include "keypractice/window/verdictlabel.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/shapes.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPushButton>

namespace keypractice {

namespace {

    // The progress bar sits inside the track placed below at 960, 2520 with height 135. It is
    // inset 975 - 960 = 15 twips from the left and 2550 - 2520 = 30 from the top, and its height
    // of 75 fits within the track's 135.
    constexpr int BarLeft = 975, BarTop = 2550, BarHeight = 75;

} // namespace

// The texts given to addLabel last only until the end of the constructor. There showLabels and
// showCaption write a default RunDisplay's values over them.
RunPanel::RunPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PicShow"));
    ui::setBackColour(this, QColor(0, 64, 64));

    const QColor cyan(0, 255, 255);
    const QColor paleCyan(128, 255, 255);
    m_lblKeyPos = addLabel("lblKeyPos", QStringLiteral("练习键位:"), cyan, { 960, 480, 2715, 495 });
    m_lblCharSum
        = addLabel("lblCharSum", QStringLiteral("字符总数:"), cyan, { 960, 1560, 2715, 495 });

    m_lblAlph = new CaptionLabel(this);
    m_lblAlph->setObjectName(QStringLiteral("lblAlph"));
    m_lblAlph->setSpokenName(QStringLiteral("要打的字母"));
    ui::setDesignFont(m_lblAlph, ui::songtiLetters(72));
    ui::setSingleBorder(m_lblAlph);
    ui::setBackColour(m_lblAlph, QColor(0, 0, 192));
    ui::placeTwips(m_lblAlph, 5880, 360, 3135, 1575);

    // The middle of the caption: left letters stand left of it, right letters right of it.
    auto* middle = new ui::LineControl(this);
    middle->setObjectName(QStringLiteral("Line1"));
    middle->setColour(QColor(192, 192, 0));
    middle->setLineWidth(2);
    // The line spans y 360 to 1920, inside lblAlph's height of 360 to 1935, and x 7440 falls
    // inside lblAlph's 5880 to 9015.
    middle->setLine(ui::twipsPoint(this, 7440, 360), ui::twipsPoint(this, 7440, 1920));

    m_cmdEndExe = new QPushButton(QStringLiteral("结束/关闭"), this);
    m_cmdEndExe->setObjectName(QStringLiteral("cmdEndExe"));
    ui::setDesignFont(m_cmdEndExe, ui::songti(10.5));
    ui::setBackColour(m_cmdEndExe, chords::KeyboardBack);
    ui::setTextColour(m_cmdEndExe, Qt::black);
    // Every key is practice on this panel: Esc, which strikes no chord, ends the run and then
    // closes the panel, as the button does.
    m_cmdEndExe->setShortcut(QKeySequence(Qt::Key_Escape));
    m_cmdEndExe->setToolTip(QStringLiteral("结束/关闭 (Esc)"));
    ui::placeTwips(m_cmdEndExe, 5880, 2040, 3135, 375);

    // The verdict on the last stroke as a chord (和击提示), beside cmdEndExe under the caption: the
    // free space between lblCharCur and the progress bar's track, room for two lines of small
    // words.
    m_verdictLine = new VerdictLabel(this);
    m_verdictLine->setObjectName(QStringLiteral("verdictLine"));
    m_verdictLine->setSpokenName(QStringLiteral("和击提示"));
    ui::setDesignFont(m_verdictLine, ui::kaiti(12, true));
    // Right edge 9135 + 5340 = 14475 twips, within the 14535-twip width the window gives this
    // panel.
    ui::placeTwips(m_verdictLine, 9135, 2070, 5340, 435);

    m_lblRight = addLabel(
        "lblRight", QStringLiteral("正确率"), QColor(255, 255, 0), { 5880, 2760, 2955, 495 });
    // Centred, unlike the other labels made by addLabel.
    m_lblRight->setAlignment(Qt::AlignCenter);
    m_lblSpeed
        = addLabel("lblSpeed", QStringLiteral("当前速度:"), paleCyan, { 10920, 600, 2715, 495 });
    m_lblCharCur
        = addLabel("lblCharCur", QStringLiteral("当前字数:"), paleCyan, { 10920, 1560, 2715, 495 });

    // The track is created before lblPos so the coloured bar paints over it. Its width comes from
    // ProgressTrackWidth, not from this file.
    auto* track = new QLabel(this);
    track->setObjectName(QStringLiteral("lblBack"));
    ui::setBackColour(track, Qt::black);
    ui::placeTwips(track, 960, 2520, ProgressTrackWidth, 135);

    // lblPos has no geometry here; showLabels places it every time.
    m_lblPos = new QLabel(this);
    m_lblPos->setObjectName(QStringLiteral("lblPos"));
    ui::setBackColour(m_lblPos, QColor(192, 64, 0));

    const RunDisplay atLoad;
    showCaption(atLoad);
    showLabels(atLoad);
}

// Every label made here shares the same font, a single border and the given text colour; only the
// name, the text, the colour and the rectangle differ.
QLabel* RunPanel::addLabel(
    const char* name, const QString& caption, const QColor& colour, const QRect& twips)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(QLatin1String(name));
    ui::setDesignFont(label, ui::kaiti(15, true));
    ui::setTextColour(label, colour);
    ui::setSingleBorder(label);
    ui::placeTwips(label, twips.x(), twips.y(), twips.width(), twips.height());
    return label;
}

void RunPanel::showCaption(const RunDisplay& display)
{
    // The caption and the verdict are updated together, each with its colour taken from the
    // display.
    m_lblAlph->setCaption(display.lblAlph, ui::toColour(display.lblAlphColour));
    m_verdictLine->setVerdict(display.verdictLine, ui::toColour(display.verdictColour));
}

void RunPanel::showLabels(const RunDisplay& display)
{
    m_lblKeyPos->setText(display.lblKeyPos);
    m_lblCharSum->setText(display.lblCharSum);
    m_lblSpeed->setText(display.lblSpeed);
    m_lblCharCur->setText(display.lblCharCur);
    m_lblRight->setText(display.lblRight);
    // Only the width changes between calls; it is display.lblPosWidth in twips, with left, top and
    // height fixed by the constants above.
    ui::placeTwips(m_lblPos, BarLeft, BarTop, display.lblPosWidth, BarHeight);
    // Visibility is set separately from the width, so a hidden bar still keeps its last width.
    m_lblPos->setVisible(display.lblPosVisible);
}

} // namespace keypractice
