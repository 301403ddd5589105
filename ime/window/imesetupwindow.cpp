// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/window/imesetupwindow.h"

#include "chords/chordkeyboard.h"
#include "chords/window/keycaps.h"
#include "ime/logic/setuptexts.h"
#include "ime/window/chordchartview.h"
#include "ui/fonts.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace ime {

namespace {

    const QString ChartTitle = QStringLiteral("双打并击表");

    QLabel* addText(QLayout* layout, const char* name, const QString& text = {})
    {
        auto* label = new QLabel(text);
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
        return label;
    }

    QGroupBox* addGroup(QBoxLayout* layout, const QString& caption)
    {
        auto* group = new QGroupBox(caption);
        group->setLayout(new QVBoxLayout);
        layout->addWidget(group);
        return group;
    }

    ChordChartView* newChart(QWidget* parent = nullptr)
    {
        return new ChordChartView(chordChart(chords::ChordKeyboard::withPunctuationKeys()), parent);
    }

} // namespace

ImeSetupWindow::ImeSetupWindow(FrontEndSystem& system, const QString& schemaFolder,
    platform::Dialogs& dialogs, const platform::WallClock& clock, QWidget* parent,
    const QString& settingsFile)
    : QWidget(parent, Qt::Window)
    , m_setup(system, schemaFolder, clock, settingsFile)
    , m_prompts(dialogs)
{
    setObjectName(QStringLiteral("imeSetupWindow"));
    setWindowTitle(QStringLiteral("在其他程序中使用双打"));
    setWindowIcon(chords::drawWindowIcon());
    setFont(ui::songti(10.5));
    auto* layout = new QVBoxLayout(this);
    addText(layout, "introLabel",
        QStringLiteral("双打可以在任何程序里用：Chordlet 带有 Rime（中州韵）输入法的三个方案——"
                       "双打·双拼、双打·五笔、双打·字母，由 fcitx5 或 ibus 的中州韵运行，"
                       "打法和文章练习窗口相同。"));

    QGroupBox* state = addGroup(layout, QStringLiteral("现在的情况"));
    m_status = addText(state->layout(), "statusLabel");
    auto* buttons = new QHBoxLayout;
    m_install = new QPushButton(QStringLiteral("把双打方案装进输入法"));
    m_install->setObjectName(QStringLiteral("installButton"));
    auto* refresh = new QPushButton(QStringLiteral("重新检查"));
    refresh->setObjectName(QStringLiteral("refreshButton"));
    buttons->addWidget(m_install);
    buttons->addWidget(refresh);
    buttons->addStretch();
    static_cast<QVBoxLayout*>(state->layout())->addLayout(buttons);
    connect(m_install, &QPushButton::clicked, this, [this] { m_setup.clickInstall(); });
    connect(refresh, &QPushButton::clicked, this, [this] { m_setup.refresh(); });

    m_steps = addText(addGroup(layout, QStringLiteral("步骤"))->layout(), "stepsLabel");
    addText(addGroup(layout, QStringLiteral("和练习窗口不同的地方"))->layout(), "differencesLabel",
        differencesText());

    QGroupBox* chart = addGroup(layout, ChartTitle);
    chart->layout()->addWidget(newChart());
    auto* alone = new QPushButton(QStringLiteral("在单独的窗口里显示"));
    alone->setObjectName(QStringLiteral("chartButton"));
    chart->layout()->addWidget(alone);
    connect(alone, &QPushButton::clicked, this, &ImeSetupWindow::showChart);

    m_deployWatch = new QTimer(this);
    m_deployWatch->setInterval(RimeSetup::DeployCheckMs);
    connect(m_deployWatch, &QTimer::timeout, this, [this] { m_setup.refresh(); });

    m_setup.setListener(this);
    displayChanged();
    resize(860, 980);
}

ImeSetupWindow::~ImeSetupWindow()
{
    m_setup.setListener(nullptr);
    delete m_chartWindow.data();
}

void ImeSetupWindow::displayChanged()
{
    const SetupDisplay& display = m_setup.display();
    m_status->setText(display.statusText);
    m_install->setEnabled(display.installEnabled);
    m_steps->setText(display.stepsText);
    if (display.awaitingDeploy != m_deployWatch->isActive()) {
        if (display.awaitingDeploy)
            m_deployWatch->start();
        else
            m_deployWatch->stop();
    }
}

void ImeSetupWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Back from a terminal where packages were installed, or from the input method's settings.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_setup.refresh();
}

void ImeSetupWindow::showChart()
{
    if (!m_chartWindow) {
        m_chartWindow = newChart();
        m_chartWindow->setObjectName(QStringLiteral("chordChartWindow"));
        m_chartWindow->setWindowTitle(ChartTitle);
        m_chartWindow->setWindowIcon(chords::drawWindowIcon());
        m_chartWindow->setAttribute(Qt::WA_DeleteOnClose);
        m_chartWindow->resize(m_chartWindow->sizeHint());
    }
    m_chartWindow->show();
    m_chartWindow->raise();
}

} // namespace ime
