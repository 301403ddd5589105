// SPDX-License-Identifier: GPL-3.0-or-later
#include "keycheck/window/keycheckwindow.h"

#include "chords/window/keycaps.h"
#include "chords/window/keygeometry.h"
#include "keycheck/logic/checktexts.h"
#include "keycheck/window/checkkeyboard.h"
#include "keycheck/window/choicepanel.h"
#include "keycheck/window/resultpanel.h"
#include "platform/virtualkeys.h"
#include "ui/controls.h"
#include "ui/fitscreen.h"
#include "ui/fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace keycheck {

namespace {

    // The colours of the key practice window's run panel.
    const QColor PanelBack(0, 64, 64);
    const QColor CaptionBack(0, 0, 192);
    const QColor CaptionText(255, 255, 0);
    const QColor Cyan(0, 255, 255);
    const QColor PaleCyan(128, 255, 255);

    // Key names read best in the key caps' own face; Chinese falls back to the design font.
    QFont keysFont(double points)
    {
        // DejaVu Sans is listed first for the key names; the Songti family follows for the Chinese
        // text.
        QFont font = ui::songti(points, true);
        font.setFamilies({ QStringLiteral("DejaVu Sans"), QString::fromUtf16(ui::Songti) });
        return font;
    }

    // The object name is what findChild looks up. Parenting to the panel gives Qt ownership of the
    // label.
    QLabel* addLabel(const char* name, const QFont& font, const QColor& colour, QWidget* parent)
    {
        auto* label = new QLabel(parent);
        label->setObjectName(QLatin1String(name));
        label->setFont(font);
        ui::setTextColour(label, colour);
        return label;
    }

    QPushButton* addPromptButton(const char* name, const QString& caption, QWidget* parent)
    {
        auto* button = new QPushButton(caption, parent);
        button->setObjectName(QLatin1String(name));
        button->setFont(ui::songti(11));
        // The prompt buttons never take keyboard focus, so they are clicked only with the mouse.
        // The keys their captions name reach the check through keyDown instead.
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumWidth(130);
        ui::setBackColour(button, chords::KeyboardBack);
        ui::setTextColour(button, Qt::black);
        return button;
    }

    // Asks the check about every code from 1 to 255. The set it builds drives the down pictures in
    // CheckKeyboard::showKeys.
    QSet<int> heldKeys(const KeyboardCheck& check)
    {
        QSet<int> held;
        for (int code = 1; code < 256; ++code) {
            if (check.isHeld(code))
                held.insert(code);
        }
        return held;
    }

} // namespace

// A null key source falls back to KeyboardKeySource, which reads the real keyboard. Tests pass one
// that loses chosen keys.
KeyboardCheckWindow::KeyboardCheckWindow(const ui::Environment& environment,
    record::RecordSession* record, std::unique_ptr<KeySource> keySource, CheckLists lists,
    QWidget* parent)
    : ui::Form(parent)
    , DialogAnswers<CheckListener>(*environment.dialogs)
    , m_keySource(keySource ? std::move(keySource) : std::make_unique<KeyboardKeySource>())
    , m_check(std::move(lists), *environment.ticks)
{
    setObjectName(QStringLiteral("keyboardCheckWindow"));
    setWindowTitle(QStringLiteral("键盘检测"));
    setWindowIcon(chords::drawWindowIcon());
    setKeyPreview(true);
    setInputMethodsEnabled(false);

    // Smaller than its content may be (a small screen, a large scale), the window scrolls it.
    auto* layout = new QVBoxLayout(ui::addScrolledContent(this, QStringLiteral("checkScroll")));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(addPrompt());
    // The pages go into the stack in this order: keyboard, results, then choice. showPage selects
    // a page by its widget, not by its index.
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_keyboard = new CheckKeyboard(m_pages);
    m_results = new ResultPanel(m_pages);
    m_choice = new ChoicePanel(m_pages);
    m_pages->addWidget(m_keyboard);
    m_pages->addWidget(m_results);
    m_pages->addWidget(m_choice);
    layout->addWidget(m_pages, 1);

    // Keys flow from the source to m_check, and m_check reports back to this window through
    // checkChanged and checkFinished. Both links are cut in the destructor.
    m_keySource->setSink(&m_check);
    m_check.setRecord(record);
    m_check.setListener(this);
    connect(m_skip, &QPushButton::clicked, this, [this] { m_check.skip(); });
    connect(m_stop, &QPushButton::clicked, this, [this] { m_check.stop(); });
    // "重新检测" calls the same stop as the Stop button. The page that follows is then chosen by
    // showCheck from the check's phase.
    connect(m_results->againButton(), &QPushButton::clicked, this, [this] { m_check.stop(); });
    connect(m_results->closeButton(), &QPushButton::clicked, this, &QWidget::close);
    connect(m_choice->quickButton(), &QPushButton::clicked, this,
        [this] { m_check.start(record::CheckKind::Quick); });
    connect(m_choice->fullButton(), &QPushButton::clicked, this,
        [this] { m_check.start(record::CheckKind::Full); });
    connect(m_choice->resumeButton(), &QPushButton::clicked, this, [this] { m_check.resume(); });
    // The texts and the page are filled before fitToScreen, so the window is sized with its first
    // page already in place.
    showCheck();
    ui::fitToScreen(this, QSize(1000, 600));
}

// m_check is destroyed before m_keySource. Clearing the sink first keeps the source from feeding a
// dead check, and clearing the listener keeps the check from calling a half-destroyed window.
KeyboardCheckWindow::~KeyboardCheckWindow()
{
    m_keySource->setSink(nullptr);
    m_check.setListener(nullptr);
}

QWidget* KeyboardCheckWindow::addPrompt()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panelPrompt"));
    ui::setBackColour(panel, PanelBack);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(28, 16, 28, 16);
    layout->setSpacing(10);

    auto* top = new QHBoxLayout;
    m_progress = addLabel("progressLabel", ui::songti(14, true), Cyan, panel);
    top->addWidget(m_progress);
    top->addStretch();
    m_stop = addPromptButton("stopButton", QStringLiteral("停止 (Esc)"), panel);
    top->addWidget(m_stop);
    m_skip = addPromptButton("skipButton", QStringLiteral("跳过 (空格)"), panel);
    top->addWidget(m_skip);
    layout->addLayout(top);

    m_instruction = addLabel("instructionLabel", keysFont(28), CaptionText, panel);
    m_instruction->setAlignment(Qt::AlignCenter);
    m_instruction->setMinimumHeight(84);
    ui::setSingleBorder(m_instruction);
    ui::setBackColour(m_instruction, CaptionBack);
    layout->addWidget(m_instruction);

    m_bar = new QProgressBar(panel);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setAccessibleName(QStringLiteral("检测进度"));
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(8);
    m_bar->setStyleSheet(QStringLiteral("QProgressBar { background: black; border: none; }"
                                        " QProgressBar::chunk { background: rgb(192, 64, 0); }"));
    layout->addWidget(m_bar);

    m_status = addLabel("statusLabel", ui::songti(12), PaleCyan, panel);
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    return panel;
}

// Refreshes every part of the prompt on each change. The results table is not filled here;
// checkFinished fills it through showResults.
void KeyboardCheckWindow::showCheck()
{
    m_progress->setText(progressText(m_check));
    m_instruction->setText(instructionText(m_check));
    m_status->setText(statusText(m_check));
    // The range is kept at least 0..1; with a count of 0 the bar gets range 0..1 and value
    // index().
    m_bar->setRange(0, std::max(1, m_check.count()));
    m_bar->setValue(m_check.index());
    m_skip->setVisible(m_check.checking());
    m_stop->setVisible(m_check.checking());
    m_keyboard->showKeys(m_check.current(), heldKeys(m_check));
    // Checking shows the keyboard and Finished shows the results. Any other phase shows the
    // choice, with its texts refreshed first.
    if (m_check.checking()) {
        showPage(m_keyboard);
    } else if (m_check.phase() == KeyboardCheck::Phase::Finished) {
        showPage(m_results);
    } else {
        m_choice->showChoice(choiceDisplay(m_check));
        showPage(m_choice);
    }
}

// Only the page on show asks for room: on a small screen the keyboard of a check is not pushed out
// of sight by the room the choice's texts would need.
void KeyboardCheckWindow::showPage(QWidget* page)
{
    // Hidden pages get the Ignored policy so their size hints drop out; updateGeometry makes the
    // layout take the shown page's needs.
    for (int i = 0; i < m_pages->count(); ++i) {
        QWidget* each = m_pages->widget(i);
        each->setSizePolicy(each == page
                ? QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding)
                : QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored));
    }
    m_pages->setCurrentWidget(page);
    m_pages->updateGeometry();
}

void KeyboardCheckWindow::showResults()
{
    m_results->showResults(m_check.count(), m_check.failures(), m_check.skipped());
}

ui::Form::KeyRoute KeyboardCheckWindow::keyDown(int virtualKey, quint64 eventTime)
{
    const bool checking = m_check.checking();
    // Esc stops a check; between checks it closes the window, as every window of ours closes.
    if (virtualKey == platform::vk::Escape && !checking) {
        // The close is queued, so the window closes after this handler has returned rather than
        // while it is still running.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return KeyRoute::Consumed;
    }
    // Every other key, Escape during a check included, goes to the key source.
    m_keySource->press(virtualKey, eventTime);
    // While checking, every key is the check's: Space must not also press a button.
    return checking ? KeyRoute::Consumed : KeyRoute::ToFocusedControl;
}

ui::Form::KeyRoute KeyboardCheckWindow::keyUp(int virtualKey, quint64 eventTime)
{
    // Every release is forwarded, even one for a key pressed before the check began. Its routing
    // mirrors keyDown.
    m_keySource->release(virtualKey, eventTime);
    return m_check.checking() ? KeyRoute::Consumed : KeyRoute::ToFocusedControl;
}

} // namespace keycheck
