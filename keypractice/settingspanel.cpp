/*
 * Builds the settings panel's two group boxes, places each control in twips with a Songti font,
 * and passes every click straight to a method of the practice run. The run's state comes back only
 * through showSettings, which sets checks, enabled states, the speed index and the option colours
 * from a RunDisplay. The constructor calls showSettings last, after both add methods have set
 * every control pointer it uses. The run must outlive the panel, because each connected lambda
 * holds it by reference.
 */
#include "keypractice/settingspanel.h"

#include "keypractice/practicerun.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace keypractice {

namespace {

    constexpr double kControlPoints = 10.5;
    constexpr double kFramePoints = 12;

    QColor colourOf(const ui::Rgb& rgb) { return { rgb.red, rgb.green, rgb.blue }; }

    // Names, styles and positions the control, then returns it so the caller can create and store
    // it in one expression.
    template <typename Control>
    Control* place(Control* control, const char* name, double points, QRect twips)
    {
        control->setObjectName(QLatin1String(name));
        control->setFont(ui::songti(points));
        ui::setTextColour(control, Qt::black);
        ui::placeTwips(control, twips.x(), twips.y(), twips.width(), twips.height());
        return control;
    }

} // namespace

SettingsPanel::SettingsPanel(PracticeRun& run, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PicSet"));
    ui::setBackColour(this, QColor(149, 211, 141));
    addPracticeWay(run);
    addOperations(run);
    showSettings(run.display());
}

// Frames share a top of 240 and a size of 2055 by 2655 twips, and differ only in their left edge:
// Frame3 at 7440 and Frame5 at 10320 sit side by side with 10320 - 7440 - 2055 = 825 twips between
// them.
QGroupBox* SettingsPanel::addFrame(const char* name, const QString& caption, int left)
{
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(QLatin1String(name));
    frame->setFont(ui::songti(kFramePoints));
    ui::setTextColour(frame, QColor(0, 0, 255));
    ui::placeTwips(frame, left, 240, 2055, 2655);
    return frame;
}

void SettingsPanel::addPracticeWay(PracticeRun& run)
{
    QGroupBox* frame = addFrame("Frame3", QStringLiteral("练习方式"), 7440);
    auto* options = new QButtonGroup(frame);
    const QString captions[] = { QStringLiteral("自由练习"), QStringLiteral("定速练习") };
    for (int i = 0; i < 2; ++i) {
        // Yields "OptSpeed(0)" and "OptSpeed(1)", the names by which the button is found through
        // findChild.
        const QByteArray name = QByteArrayLiteral("OptSpeed(") + QByteArray::number(i) + ')';
        m_OptSpeed[i] = place(new QRadioButton(captions[i], frame), name.constData(), kFramePoints,
            { 480, i == 0 ? 480 : 960, 1335, 375 });
        // The id equals the index, so idClicked passes 0 for free practice and 1 for fixed speed
        // to clickOptSpeed.
        options->addButton(m_OptSpeed[i], i);
    }
    QObject::connect(
        options, &QButtonGroup::idClicked, this, [&run](int id) { run.clickOptSpeed(id); });

    m_cmbSpeed = place(new QComboBox(frame), "cmbSpeed", kControlPoints, { 480, 1560, 1215, 330 });
    m_cmbSpeed->addItems(PracticeRun::speedEntries());
    QObject::connect(
        m_cmbSpeed, &QComboBox::activated, this, [&run](int index) { run.clickSpeedEntry(index); });

    m_ChkCircal = place(new QCheckBox(QStringLiteral("循环练习"), frame), "ChkCircal", kFramePoints,
        { 480, 2160, 1335, 255 });
    // Replaces the black text that place set, so it must come after place.
    ui::setTextColour(m_ChkCircal, QColor(255, 0, 255));
    QObject::connect(
        m_ChkCircal, &QCheckBox::clicked, this, [&run](bool ticked) { run.clickCircal(ticked); });
}

void SettingsPanel::addOperations(PracticeRun& run)
{
    QGroupBox* frame = addFrame("Frame5", QStringLiteral("操作项目"), 10320);

    auto* start = place(new QPushButton(QStringLiteral("练习"), frame), "cmdStart", kControlPoints,
        { 240, 480, 735, 375 });
    ui::setBackColour(start, QColor(255, 192, 192));
    QObject::connect(start, &QPushButton::clicked, this, [&run] { run.clickStart(); });

    m_cmdShow = place(new QPushButton(QStringLiteral("演示"), frame), "cmdShow", kControlPoints,
        { 1080, 480, 735, 375 });
    ui::setBackColour(m_cmdShow, QColor(192, 192, 255));
    QObject::connect(m_cmdShow, &QPushButton::clicked, this, [&run] { run.clickShow(); });

    m_ChkShowPos = place(new QCheckBox(QStringLiteral(" 显示键位"), frame), "ChkShowPos",
        kControlPoints, { 360, 1560, 1335, 375 });
    QObject::connect(
        m_ChkShowPos, &QCheckBox::clicked, this, [&run](bool ticked) { run.clickShowPos(ticked); });

    m_ChkVoice = place(new QCheckBox(QStringLiteral(" 声音提示"), frame), "ChkVoice",
        kControlPoints, { 360, 2040, 1335, 375 });
    QObject::connect(
        m_ChkVoice, &QCheckBox::clicked, this, [&run](bool ticked) { run.clickVoice(ticked); });
}

// setChecked does not emit clicked, so this refresh never calls back into the run; exactly one
// radio is checked when OptSpeed is 0 or 1.
void SettingsPanel::showSettings(const RunDisplay& display)
{
    for (int i = 0; i < 2; ++i) {
        m_OptSpeed[i]->setChecked(display.OptSpeed == i);
        ui::setTextColour(m_OptSpeed[i], colourOf(display.OptSpeedColour[i]));
    }
    m_cmbSpeed->setEnabled(display.cmbSpeedEnabled);
    m_cmbSpeed->setCurrentIndex(display.cmbSpeedIndex);
    m_cmdShow->setEnabled(display.cmdShowEnabled);
    m_ChkShowPos->setChecked(display.ChkShowPos);
    m_ChkVoice->setChecked(display.ChkVoice);
    m_ChkCircal->setChecked(display.ChkCircal);
    m_ChkCircal->setEnabled(display.ChkCircalEnabled);
}

} // namespace keypractice
