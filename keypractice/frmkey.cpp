/*
 * Hosts the key practice window: a settings panel and a run panel share the top strip, and a drawn
 * keyboard frame sits beneath, all placed in twips on a fixed client area. Keys are handed to the
 * run logic in m_run. m_run reports back through displayChanged and keyPictureChanged, and the
 * window then copies the named parts of m_run's display into the panels and the keyboard. Speech
 * comes from the speaker passed in, or from a VoiceSpeaker the window makes when none is given.
 * Closing the window runs the voice shutdown hook.
 */
#include "keypractice/frmkey.h"

#include "keypractice/keyboardframe.h"
#include "keypractice/runpanel.h"
#include "keypractice/settingspanel.h"
#include "keypractice/voice/modkeyvoice.h"
#include "keypractice/voice/voicespeaker.h"
#include "ui/maker.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QPushButton>

namespace keypractice {

// m_voice is built only when no speaker is given. m_run takes whichever speaker exists, so passing
// m_voice.get() relies on m_voice being initialised before m_run.
frmKey::frmKey(const ui::Environment& environment, LetterSpeaker* speaker, QWidget* parent)
    : ui::Form(parent)
    , m_environment(environment)
    , m_voice(speaker ? nullptr
                      : std::make_unique<voice::VoiceSpeaker>(
                          environment.programFolder, *environment.dialogs))
    , m_run(*environment.ticks, speaker ? speaker : m_voice.get())
    , m_voiceShutdown(voice::endVoiceWorkers)
{
    setWindowTitle(
        QStringLiteral("中英Zorfel速录(") + ui::kMakerWebAddress + QStringLiteral(")-键位练习v4"));
    setFixedClientSizeTwips(14535, 7965);
    setKeyPreview(true);
    setInputMethodsEnabled(false);

    m_PicSet = new SettingsPanel(m_run, this);
    // The settings and run panels take the same rectangle, and displayChanged shows only one of
    // them. The keyboard frame starts at 3360, so it overlaps them by 15 twips (3375 − 3360).
    ui::placeTwips(m_PicSet, 0, 0, 14535, 3375);
    m_PicShow = new RunPanel(this);
    ui::placeTwips(m_PicShow, 0, 0, 14535, 3375);
    m_PicShow->hide();
    m_Frame1 = new KeyboardFrame(this);
    ui::placeTwips(m_Frame1, 0, 3360, 14535, 4455);

    connect(m_PicShow->endButton(), &QPushButton::clicked, this, [this] { m_run.clickEndExe(); });
    m_run.setListener(this);
}

// Detached first so m_run cannot call displayChanged on a window being torn down.
frmKey::~frmKey() { m_run.setListener(nullptr); }

void frmKey::setVoiceShutdown(std::function<void()> endVoiceWorkers)
{
    m_voiceShutdown = std::move(endVoiceWorkers);
}

// The run only observes keys; each key still goes on to the focused control.
ui::Form::KeyRoute frmKey::keyDown(int virtualKey)
{
    m_run.keyDown(virtualKey);
    return KeyRoute::ToFocusedControl;
}

ui::Form::KeyRoute frmKey::keyUp(int virtualKey)
{
    m_run.keyUp(virtualKey);
    return KeyRoute::ToFocusedControl;
}

void frmKey::closeEvent(QCloseEvent* event)
{
    // The hook can be replaced or emptied through setVoiceShutdown; an empty one is skipped.
    if (m_voiceShutdown)
        m_voiceShutdown();
    event->accept();
}

// Each part bit is checked on its own, so one call can refresh any mix of panels, caption, labels,
// rings and settings.
void frmKey::displayChanged(DisplayParts parts)
{
    const RunDisplay& display = m_run.display();
    if (parts & DisplayPart::Panels) {
        m_PicSet->setVisible(!display.PicShow);
        m_PicShow->setVisible(display.PicShow);
    }
    if (parts & DisplayPart::Caption)
        m_PicShow->showCaption(display);
    if (parts & DisplayPart::Labels)
        m_PicShow->showLabels(display);
    if (parts & DisplayPart::Rings) {
        for (int slot = 0; slot < int(display.ShpPos.size()); ++slot)
            m_Frame1->showRing(slot, display.ShpPos[slot]);
    }
    if (parts & DisplayPart::Settings)
        m_PicSet->showSettings(display);
}

void frmKey::keyPictureChanged(int keyIndex)
{
    // keyIndex indexes the display's keyDown list, so the caller must keep it in range.
    m_Frame1->showKey(keyIndex, m_run.display().keyDown[keyIndex]);
}

void frmKey::showCriticalMessage(const QString& text)
{
    m_environment.dialogs->inform(text, ui::MessageIcon::Critical);
}

} // namespace keypractice
