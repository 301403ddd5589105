// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/window/imesetupwindow.h"

#include "chords/chordkeyboard.h"
#include "chords/window/keycaps.h"
#include "ime/window/chordchartview.h"
#include "ui/accessibility.h"
#include "ui/fitscreen.h"
#include "ui/fonts.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace ime {

namespace {

    // Serves as the group's caption and as the separate chart window's title and accessible name.
    const QString ChartTitle = QStringLiteral("双打并击表");
    // As large as its texts and the chart want, where the screen has the room.
    const QSize Wanted(860, 900);

    // The label wraps and can be selected with the mouse. Its text may start empty, because
    // displayChanged fills it from the setup's display.
    QLabel* addText(
        QLayout* layout, const char* name, const QString& accessibleName, const QString& text = {})
    {
        auto* label = new QLabel(text);
        label->setObjectName(QLatin1String(name));
        label->setAccessibleName(accessibleName);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
        return label;
    }

    // Gives the group a QVBoxLayout, which lets callers cast group->layout() back to one to nest
    // the button rows. The caption doubles as the accessible name.
    QGroupBox* addGroup(QBoxLayout* layout, const char* name, const QString& caption)
    {
        auto* group = new QGroupBox(caption);
        group->setObjectName(QLatin1String(name));
        group->setAccessibleName(caption);
        group->setLayout(new QVBoxLayout);
        layout->addWidget(group);
        return group;
    }

    QPushButton* addButton(QBoxLayout* layout, const char* name, const QString& text)
    {
        auto* button = new QPushButton(text);
        button->setObjectName(QLatin1String(name));
        button->setAccessibleName(text);
        layout->addWidget(button);
        return button;
    }

    // Each call builds a new view from the chart for the keyboard with punctuation keys, so the
    // embedded chart and the separate window each own their own view.
    ChordChartView* newChart(QWidget* parent = nullptr)
    {
        return new ChordChartView(chordChart(chords::ChordKeyboard::withPunctuationKeys()), parent);
    }

    // Esc closes a window of ours, as it closes a dialog.
    void closeOnEscape(QWidget* window)
    {
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
        // With a window context, Esc works while focus is on any widget inside that window.
        escape->setContext(Qt::WindowShortcut);
        QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
    }

    // The window as large as it wants, within the room the screen has, centred; what does not
    // fit scrolls.
    void fitAndCentre(QWidget* window, QSize wanted)
    {
        ui::fitToScreen(window, wanted);
        ui::centreOnScreen(window);
    }

} // namespace

// m_setup is built before any widget. The listener is set only after every label and button
// exists, because displayChanged writes to all of them.
ImeSetupWindow::ImeSetupWindow(FrontEndSystem& system, platform::Dialogs& dialogs,
    const platform::WallClock& clock, QWidget* parent, const QString& settingsFile)
    : QWidget(parent, Qt::Window)
    , DialogAnswers<SetupListener>(dialogs)
    , m_setup(system, clock, settingsFile)
{
    setObjectName(QStringLiteral("imeSetupWindow"));
    ui::setAccessibleRole(this, QAccessible::Window);
    setWindowTitle(QStringLiteral("在其他程序中使用双打"));
    setAccessibleName(windowTitle());
    setWindowIcon(chords::drawWindowIcon());
    setFont(ui::songti(10.5));
    closeOnEscape(this);

    auto* outer = new QVBoxLayout(this);
    // Zero margins let the scroll area reach the window's edges.
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("setupScroll"));
    scroll->setAccessibleName(windowTitle());
    // The content follows the viewport's size and scrolls only once the viewport is smaller than
    // the content's minimum.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(scroll);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("setupContent"));
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(content);

    // In reading order, which is also the order Tab goes through the buttons.
    m_intro = addText(layout, "introLabel", QStringLiteral("双打方案"));
    QGroupBox* state = addGroup(layout, "stateGroup", QStringLiteral("现在的情况"));
    m_status = addText(state->layout(), "statusLabel", QStringLiteral("输入法的情况"));
    m_form = addText(state->layout(), "formLabel", QStringLiteral("打法"));
    auto* buttons = new QHBoxLayout;
    m_install = addButton(buttons, "installButton", QStringLiteral("把双打方案装进输入法"));
    m_remove = addButton(buttons, "removeButton", QStringLiteral("从输入法中移除双打"));
    QPushButton* refresh = addButton(buttons, "refreshButton", QStringLiteral("重新检查"));
    buttons->addStretch();
    // The cast holds because addGroup installs a QVBoxLayout.
    static_cast<QVBoxLayout*>(state->layout())->addLayout(buttons);
    connect(m_install, &QPushButton::clicked, this, [this] { m_setup.clickInstall(); });
    connect(m_remove, &QPushButton::clicked, this, [this] { m_setup.clickRemove(); });
    connect(refresh, &QPushButton::clicked, this, [this] { m_setup.refresh(); });

    m_steps = addText(addGroup(layout, "stepsGroup", QStringLiteral("步骤"))->layout(),
        "stepsLabel", QStringLiteral("步骤"));
    m_differences = addText(
        addGroup(layout, "differencesGroup", QStringLiteral("和练习窗口不同的地方"))->layout(),
        "differencesLabel", QStringLiteral("和练习窗口不同的地方"));

    QGroupBox* chart = addGroup(layout, "chartGroup", ChartTitle);
    chart->layout()->addWidget(newChart());
    auto* chartButtons = new QHBoxLayout;
    QPushButton* alone
        = addButton(chartButtons, "chartButton", QStringLiteral("在单独的窗口里显示"));
    chartButtons->addStretch();
    static_cast<QVBoxLayout*>(chart->layout())->addLayout(chartButtons);
    connect(alone, &QPushButton::clicked, this, &ImeSetupWindow::showChart);

    // Re-checks the setup every DeployCheckMs, only while the display says a deploy is awaited.
    // displayChanged starts and stops it.
    m_deployWatch = new QTimer(this);
    m_deployWatch->setInterval(RimeSetup::DeployCheckMs);
    connect(m_deployWatch, &QTimer::timeout, this, [this] { m_setup.refresh(); });

    m_setup.setListener(this);
    // Called once directly so the widgets show the current state before any change comes in.
    displayChanged();
    // Only sets the size before showing; fitting it to a screen waits for the first showEvent.
    resize(Wanted);
}

ImeSetupWindow::~ImeSetupWindow()
{
    // The listener is cleared first, so m_setup cannot call back into a window that is being torn
    // down. The chart window has no parent and is not deleted with this one. If the learner closed
    // it, WA_DeleteOnClose already destroyed it and the QPointer is null, which makes the delete
    // do nothing.
    m_setup.setListener(nullptr);
    delete m_chartWindow.data();
}

void ImeSetupWindow::displayChanged()
{
    const SetupDisplay& display = m_setup.display();
    m_intro->setText(display.introText);
    m_status->setText(display.statusText);
    m_form->setText(display.formText);
    m_install->setEnabled(display.installEnabled);
    m_remove->setEnabled(display.removeEnabled);
    m_steps->setText(display.stepsText);
    m_differences->setText(display.differencesText);
    // The timer is touched only when its state has to change. Calling start on a running timer
    // would restart its interval on every update.
    if (display.awaitingDeploy != m_deployWatch->isActive()) {
        if (display.awaitingDeploy)
            m_deployWatch->start();
        else
            m_deployWatch->stop();
    }
}

void ImeSetupWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Fits and centres only at the first show, so a size or place the learner chose survives
    // hiding and showing again.
    if (!m_fitted) {
        m_fitted = true;
        fitAndCentre(this, Wanted);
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
    // At most one chart window exists. A later call only shows, raises and activates it. Once
    // closed, WA_DeleteOnClose destroys it, the QPointer turns null, and the next call builds a
    // new one.
    if (!m_chartWindow) {
        auto* window = new QScrollArea;
        window->setObjectName(QStringLiteral("chordChartWindow"));
        ui::setAccessibleRole(window, QAccessible::Window);
        window->setWindowTitle(ChartTitle);
        window->setAccessibleName(ChartTitle);
        window->setWindowIcon(chords::drawWindowIcon());
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWidgetResizable(true);
        window->setFrameShape(QFrame::NoFrame);
        window->setWidget(newChart());
        closeOnEscape(window);
        m_chartWindow = window;
        window->show();
        // Fitted to the size the chart view asks for rather than to Wanted.
        fitAndCentre(window, window->widget()->sizeHint());
    }
    m_chartWindow->show();
    m_chartWindow->raise();
    m_chartWindow->activateWindow();
}

} // namespace ime
