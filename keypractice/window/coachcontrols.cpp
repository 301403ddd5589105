#include "keypractice/window/coachcontrols.h"

#include "keypractice/logic/practicerun.h"
#include "keypractice/window/panelcontrols.h"
#include "ui/fonts.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>

namespace keypractice {

namespace {

    QFont controlFont() { return ui::songti(10.5); }

    constexpr int Left = 120, Width = 1500;
    constexpr int FewestMs = 10, MostMs = 500;

} // namespace

CoachControls::CoachControls(QWidget* panel, PracticeRun& run)
{
    m_ChkVerdict = place(new QCheckBox(QStringLiteral("和击提示"), panel),
        QStringLiteral("ChkVerdict"), controlFont(), { Left, 480, Width, 375 });
    m_ChkVerdict->setToolTip(QStringLiteral("每击之后在字母下方说明这一击:按键间隔、少按、多按"));
    QObject::connect(m_ChkVerdict, &QCheckBox::clicked, panel,
        [&run](bool ticked) { run.clickVerdict(ticked); });

    auto* together = place(new QLabel(QStringLiteral("齐按"), panel), QStringLiteral("lblTogether"),
        controlFont(), { Left + 60, 960, 480, 330 });
    together->setToolTip(QStringLiteral("一击的各键在此时间内按下算作同时按下"));
    m_spnTogether = place(new QSpinBox(panel), QStringLiteral("spnTogether"), controlFont(),
        { Left + 540, 915, Width - 600, 330 });
    m_spnTogether->setRange(FewestMs, MostMs);
    m_spnTogether->setSingleStep(10);
    m_spnTogether->setSuffix(QStringLiteral(" ms"));
    m_spnTogether->setToolTip(together->toolTip());
    QObject::connect(m_spnTogether, &QSpinBox::valueChanged, panel,
        [&run](int milliseconds) { run.setTogetherMs(milliseconds); });

    m_ChkHintAfterMistake = place(new QCheckBox(QStringLiteral("错后提示"), panel),
        QStringLiteral("ChkHintAfterMistake"), controlFont(), { Left, 1440, Width, 375 });
    m_ChkHintAfterMistake->setToolTip(QStringLiteral("只在按错之后显示本项的键位,换项即隐去"));
    QObject::connect(m_ChkHintAfterMistake, &QCheckBox::clicked, panel,
        [&run](bool ticked) { run.clickHintAfterMistake(ticked); });
}

void CoachControls::show(const RunDisplay& display)
{
    m_ChkVerdict->setChecked(display.ChkVerdict);
    m_ChkHintAfterMistake->setChecked(display.ChkHintAfterMistake);
    if (m_spnTogether->value() != display.togetherMs) {
        const QSignalBlocker quiet(m_spnTogether);
        m_spnTogether->setValue(display.togetherMs);
    }
}

} // namespace keypractice
