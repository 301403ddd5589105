// SPDX-License-Identifier: GPL-3.0-or-later
#include "article/window/showbar.h"

#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QLabel>

namespace article {

// Lays out one row at top 240 twips: the hint check box and its label, the input check box and its
// label, then the speed caption and label; the check boxes only pass their clicks on as signals.
ShowBar::ShowBar(QWidget* parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("FraShow"));
    // Black on lilac inside, whatever the desktop's palette (the frames' rule).
    ui::setBackColour(this, QColor(202, 141, 231));
    ui::setTextColour(this, Qt::black);

    QCheckBox* remind = addCheckBox("ChkRemind", QStringLiteral("提示:"), 240);
    connect(remind, &QCheckBox::clicked, this, &ShowBar::remindClicked);
    // In the system's window-background colour as the design saw it: white on the dark green,
    // whatever the desktop's palette.
    m_lblRemind = addBox("lblRemind", QColor(0, 64, 0), Qt::white, { 1200, 240, 2370, 375 });

    QCheckBox* input = addCheckBox("ChkInp", QStringLiteral("输入:"), 4080);
    // The input code shows from the start, so its check box begins ticked.
    input->setChecked(true);
    connect(input, &QCheckBox::clicked, this, &ShowBar::inputClicked);
    m_lblInp = addBox("lblInp", QColor(0, 64, 0), QColor(0, 255, 0), { 5040, 240, 1770, 375 });

    auto* speedCaption = new QLabel(QStringLiteral("速度:"), this);
    speedCaption->setObjectName(QStringLiteral("Label2"));
    ui::setDesignFont(speedCaption, ui::songti(10.5));
    ui::placeTwips(speedCaption, 7560, 240, 525, 210);
    // adjustSize replaces the placed width and height with the caption's own size, keeping only
    // its position.
    speedCaption->adjustSize();
    m_lblSpeed
        = addBox("lblSpeed", QColor(0, 64, 64), QColor(0, 255, 255), { 8160, 240, 2175, 375 });

    // Fills the three labels from a default WordDisplay, so they hold its values before any run
    // reports.
    showDisplay(WordDisplay {});
}

QCheckBox* ShowBar::addCheckBox(const char* name, const QString& caption, int left)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(QLatin1String(name));
    ui::setDesignFont(box, ui::songti(10.5));
    ui::setTextColour(box, QColor(0, 0, 255));
    ui::placeTwips(box, left, 240, 855, 255);
    return box;
}

// Each box gets a bold 14.25-point font, centred text, a single border and the back and text
// colours its caller gives.
QLabel* ShowBar::addBox(const char* name, const QColor& back, const QColor& text, QRect twips)
{
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    ui::setDesignFont(label, ui::songti(14.25, true));
    label->setAlignment(Qt::AlignCenter);
    ui::setBackColour(label, back);
    ui::setTextColour(label, text);
    ui::setSingleBorder(label);
    ui::placeTwips(label, twips.x(), twips.y(), twips.width(), twips.height());
    return label;
}

// Sets only the three labels' texts; the check boxes' ticks stay as the learner set them.
void ShowBar::showDisplay(const WordDisplay& display)
{
    m_lblRemind->setText(display.lblRemind);
    m_lblInp->setText(display.lblInp);
    m_lblSpeed->setText(display.lblSpeed);
}

} // namespace article
