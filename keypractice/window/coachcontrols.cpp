// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/window/coachcontrols.h"

#include "keypractice/logic/practicerun.h"
#include "keypractice/window/panelcontrols.h"
#include "ui/controls.h"
#include "ui/fonts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace keypractice {

namespace {

    QFont controlFont() { return ui::songti(10.5); }

    // Left and Width place the option boxes and the weak button in the column.
    constexpr int Left = 120, Width = 1500;
    // FewestMs and MostMs bound the together box.
    constexpr int FewestMs = 10, MostMs = 500;
    // Colours of the weak button: the first when items come from elsewhere, the second while weak
    // practice is the source.
    const QColor MenuButton(201, 228, 202);
    const QColor Chosen(255, 192, 128);

    QCheckBox* addOption(
        QWidget* panel, const char* name, const QString& caption, int top, const QString& toolTip)
    {
        auto* box = place(new QCheckBox(caption, panel), QLatin1String(name), controlFont(),
            { Left, top, Width, 375 });
        box->setToolTip(toolTip);
        return box;
    }

    // A caption and a box of milliseconds on one line: "<name>Label" and "<name>Box". The line
    // takes the column's whole width, up to the frame beside it, so that the caption stands
    // apart from the box and four digits with their unit apart from its arrows.
    QSpinBox* addMilliseconds(QWidget* panel, const char* name, const QString& caption, int top,
        std::pair<int, int> range, int step, const QString& toolTip)
    {
        // The caption runs from 45 to 465 and the box from 525 to 1665, leaving a gap of 60
        // between them.
        constexpr int CaptionLeft = 45, CaptionWidth = 420, BoxLeft = 525, BoxRight = 1665;
        auto* label
            = place(new QLabel(caption, panel), QLatin1String(name) + QStringLiteral("Label"),
                controlFont(), { CaptionLeft, top, CaptionWidth, 330 });
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setToolTip(toolTip);
        auto* box = place(new QSpinBox(panel), QLatin1String(name) + QStringLiteral("Box"),
            controlFont(), { BoxLeft, top, BoxRight - BoxLeft, 330 });
        box->setRange(range.first, range.second);
        box->setSingleStep(step);
        box->setSuffix(QStringLiteral(" ms"));
        box->setToolTip(toolTip);
        label->setBuddy(box); // its name to a screen reader
        return box;
    }

} // namespace

// The lambdas hold `run` and `items` by reference, so both must outlive the panel. Each connection
// uses the panel as context, so it ends when the panel is destroyed.
CoachControls::CoachControls(QWidget* panel, PracticeRun& run, ItemChoice& items)
{
    m_verdictBox = addOption(panel, "verdictBox", QStringLiteral("和击提示(&H)"), 480,
        QStringLiteral("每击之后在字母下方说明这一击:按键间隔、少按、多按"));
    // The box listens to clicked, which only the user raises, not to toggled. So show's setChecked
    // never calls back into the run.
    QObject::connect(m_verdictBox, &QCheckBox::clicked, panel,
        [&run](bool ticked) { run.clickVerdict(ticked); });

    m_togetherBox = addMilliseconds(panel, "together", QStringLiteral("齐按"), 915,
        { FewestMs, MostMs }, 10, QStringLiteral("一击的各键在此时间内按下算作同时按下"));
    // valueChanged also fires when the value is set in code, which is why show blocks this box's
    // signals while setting it.
    QObject::connect(m_togetherBox, &QSpinBox::valueChanged, panel,
        [&run](int milliseconds) { run.setTogetherMs(milliseconds); });

    m_hintAfterMistakeBox = addOption(panel, "hintAfterMistakeBox", QStringLiteral("错后提示(&C)"),
        1440, QStringLiteral("只在按错之后显示本项的键位,换项即隐去"));
    QObject::connect(m_hintAfterMistakeBox, &QCheckBox::clicked, panel,
        [&run](bool ticked) { run.clickHintAfterMistake(ticked); });

    m_weakButton = place(new QPushButton(QStringLiteral("弱项练习(&W)"), panel),
        QStringLiteral("weakButton"), controlFont(), { Left, 1965, Width, 375 });
    ui::setTextColour(m_weakButton, Qt::black); // on its own colour, set by showItems
    m_weakButton->setToolTip(QStringLiteral("按练习记录多出薄弱字母,达到目标后再加入新的字母"));
    QObject::connect(m_weakButton, &QPushButton::clicked, panel, [&items] { items.clickWeak(); });
    // Targets run from 200 to 5000 ms in steps of 100.
    m_targetBox = addMilliseconds(panel, "target", QStringLiteral("目标"), 2430, { 200, 5000 }, 100,
        QStringLiteral("弱项练习中每一击的目标用时"));
    QObject::connect(m_targetBox, &QSpinBox::valueChanged, panel,
        [&items](int milliseconds) { items.setTargetMs(milliseconds); });
}

void CoachControls::show(const RunDisplay& display)
{
    m_verdictBox->setChecked(display.verdictShown);
    m_hintAfterMistakeBox->setChecked(display.hintAfterMistake);
    // The value is set only when it differs, and signals are blocked so that showing the run's
    // value never sends it back to the run as a new setting.
    if (m_togetherBox->value() != display.togetherMs) {
        const QSignalBlocker quiet(m_togetherBox);
        m_togetherBox->setValue(display.togetherMs);
    }
}

void CoachControls::showItems(const ItemsDisplay& display)
{
    // The colour is set on each call, following whether weak practice is the current source.
    ui::setBackColour(m_weakButton, display.weakSource ? Chosen : MenuButton);
    // Same guard as the together box, so showing the target does not call setTargetMs again.
    if (m_targetBox->value() != display.targetMs) {
        const QSignalBlocker quiet(m_targetBox);
        m_targetBox->setValue(display.targetMs);
    }
}

} // namespace keypractice
