// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/window/frmkey.h"

#include "chords/window/keycaps.h"
#include "chords/window/keygeometry.h"
#include "codetables/codestore.h"
#include "codetables/modsetdata.h"
#include "keypractice/logic/voice/modkeyvoice.h"
#include "keypractice/logic/voice/voicespeaker.h"
#include "keypractice/window/fileframe.h"
#include "keypractice/window/keyboardframe.h"
#include "keypractice/window/panelcontrols.h"
#include "keypractice/window/runpanel.h"
#include "keypractice/window/settingspanel.h"
#include "platform/datafolders.h"
#include "record/reader.h"
#include "record/session.h"
#include "ui/commandlabel.h"
#include "ui/maker.h"
#include "ui/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMetaMethod>
#include <QPushButton>

namespace keypractice {

namespace {

    QString voiceFolder(const ui::Environment& environment)
    {
        return platform::dataFolderHolding(
            environment.dataFolder, environment.shippedFolder, QStringLiteral("voice"));
    }

    // A chord input method running beside the window would take the learner's keys first.
    ui::Environment withStartUpNotice(const ui::Environment& environment)
    {
        environment.dialogs->inform(
            QStringLiteral("在使用此练习软件之前,应关闭双打软件,请点确定继续."));
        return environment;
    }

} // namespace

frmKey::frmKey(const ui::Environment& environment, record::RecordSession* record,
    LetterSpeaker* speaker, QWidget* parent)
    : ui::Form(parent)
    , DialogAnswers<RunListener>(*environment.dialogs)
    , DialogAnswers<ItemsListener>(*environment.dialogs)
    , m_environment(withStartUpNotice(environment))
    , m_prompts(*environment.dialogs)
    , m_voice(speaker ? nullptr
                      : std::make_unique<voice::VoiceSpeaker>(voiceFolder(environment), m_prompts))
    , m_record(record)
    , m_recorder(record, *environment.ticks)
    , m_run(*environment.ticks, speaker ? speaker : m_voice.get())
    , m_itemChoice(m_run, *environment.random)
    , m_voiceShutdown(voice::endVoiceWorkers)
{
    setWindowTitle(
        QStringLiteral("中英Zorfel速录(") + ui::MakerWebAddress + QStringLiteral(")-键位练习v4"));
    setWindowIcon(chords::drawWindowIcon());
    setFixedClientSizeTwips(14535, 7965);
    // The strip below the keyboard frame matches it.
    setPanelColour(this, chords::KeyboardBack);
    setKeyPreview(true);
    setInputMethodsEnabled(false);

    m_PicSet = new SettingsPanel(m_run, m_itemChoice, m_environment, this);
    ui::placeTwips(m_PicSet, 0, 0, 14535, 3375);
    m_PicShow = new RunPanel(this);
    ui::placeTwips(m_PicShow, 0, 0, 14535, 3375);
    m_PicShow->hide();
    m_Frame1 = new KeyboardFrame(this);
    ui::placeTwips(m_Frame1, 0, 3360, 14535, 4455);

    connect(m_PicShow->endButton(), &QPushButton::clicked, this, [this] { m_run.clickEndExe(); });
    connect(m_PicSet->wordExeLabel(), &ui::CommandLabel::clicked, this, [this] { clickWordExe(); });
    connect(m_PicSet->recordButton(), &QPushButton::clicked, this, &frmKey::recordRequested);
    connect(m_PicSet->keyboardCheckButton(), &QPushButton::clicked, this,
        &frmKey::keyboardCheckRequested);
    connect(
        m_PicSet->inputMethodButton(), &QPushButton::clicked, this, &frmKey::inputMethodRequested);
    connect(m_PicSet->courseButton(), &QPushButton::clicked, this, &frmKey::courseRequested);
    m_run.setListener(this);
    m_run.setRecorder(&m_recorder);
    m_itemChoice.setListener(this);
    m_itemChoice.setLetterSource([this] { return recordedLetters(); });
    m_PicSet->fileFrame()->pointAt(chords::KeyMode::BothHands, true);
    applyCoachSettings();
    if (m_voice) {
        if (const QString unplayable = voice::unplayableVoicesMessage(voiceFolder(environment));
            !unplayable.isEmpty())
            m_prompts.showError(unplayable);
    }
}

void frmKey::applyCoachSettings()
{
    const CoachSettingsRead read = readCoachSettings(m_environment.settingsFile);
    if (!read.ok()) {
        m_prompts.showError(read.message());
        m_settingsFailureSaid = true;
    }
    const CoachSettings kept = read.valueOr(CoachSettings());
    // Applied one by one: none of the steps between is a change to keep.
    m_coach = std::nullopt;
    m_run.clickVerdict(kept.verdict);
    m_run.clickHintAfterMistake(kept.hintAfterMistake);
    m_run.setTogetherMs(kept.togetherMs);
    m_itemChoice.setTargetMs(kept.targetMs);
    m_coach = kept;
}

// Every change of a coaching option is kept at once.
void frmKey::keepCoachSettings()
{
    if (!m_coach)
        return;
    const RunDisplay& display = m_run.display();
    CoachSettings now = *m_coach;
    now.verdict = display.verdictShown;
    now.hintAfterMistake = display.hintAfterMistake;
    now.togetherMs = display.togetherMs;
    now.targetMs = m_itemChoice.display().targetMs;
    if (now == m_coach)
        return;
    m_coach = now;
    const platform::SaveResult saved = writeCoachSettings(m_environment.settingsFile, now);
    if (!saved.ok() && !m_settingsFailureSaid)
        m_prompts.showError(saved.message());
    m_settingsFailureSaid = !saved.ok();
}

frmKey::~frmKey()
{
    m_itemChoice.setListener(nullptr);
    m_run.setListener(nullptr);
}

void frmKey::setVoiceShutdown(std::function<void()> endVoiceWorkers)
{
    m_voiceShutdown = std::move(endVoiceWorkers);
}

void frmKey::clickWordExe()
{
    // Its warnings and failures are its own; the switch goes on.
    const QString said = codetables::loadMessage(
        codetables::LoadSpellData(codetables::ModSetData::table(), m_environment.dataFolder));
    if (!said.isEmpty())
        m_environment.dialogs->inform(said);
    m_ToArticle = true;
    // The article window comes once this one has gone, so the two are never on screen together;
    // closing this one for the switch must not end the program meanwhile.
    setAttribute(Qt::WA_QuitOnClose, false);
    if (close())
        emit articleRequested();
    else
        setAttribute(Qt::WA_QuitOnClose, true);
}

ui::Form::KeyRoute frmKey::keyDown(int virtualKey, quint64 eventTime)
{
    m_run.keyDown(virtualKey, eventTime);
    return routeAfterRun();
}

ui::Form::KeyRoute frmKey::keyUp(int virtualKey, quint64)
{
    m_run.keyUp(virtualKey);
    return routeAfterRun();
}

void frmKey::keysLost() { m_run.releaseAllKeys(); }

void frmKey::keysRegained(const platform::vk::KeySet& held) { m_run.keysRegained(held); }

ui::Form::KeyRoute frmKey::routeAfterRun() const
{
    // On the run panel every key is practice: a chord with Enter or Space must not also press
    // the button that has the focus ("结束/关闭" after a click). The settings panel's controls
    // take their keys as usual.
    return m_run.display().PicShow ? KeyRoute::Consumed : KeyRoute::ToFocusedControl;
}

void frmKey::closeEvent(QCloseEvent* event)
{
    // No keeps the window, the run and the settings: a switch to the article window too.
    if (m_run.running() && !m_environment.dialogs->askYesNo(QStringLiteral("你确定要退出程序?"))) {
        m_ToArticle = false;
        event->ignore();
        return;
    }
    m_run.endForClose();
    if (m_voiceShutdown)
        m_voiceShutdown();
    event->accept();
    if (!m_ToArticle)
        endProgram();
}

void frmKey::endProgram()
{
    if (isSignalConnected(QMetaMethod::fromSignal(&frmKey::programEndRequested))) {
        emit programEndRequested();
        return;
    }
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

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
    if (parts & DisplayPart::Settings) {
        m_PicSet->showSettings(display);
        keepCoachSettings();
    }
}

void frmKey::keyPictureChanged(int keyIndex)
{
    m_Frame1->showKey(keyIndex, m_run.display().keyDown[keyIndex]);
}

void frmKey::showReport(const report::ReportDisplay& report)
{
    if (!m_report) {
        m_report = new report::RunReportWindow(this);
        connect(m_report, &report::RunReportWindow::practiseRequested, this,
            &frmKey::practiseReportedLetters);
        connect(m_report, &QDialog::finished, this, [this] { activateWindow(); });
    }
    m_reported = report;
    m_report->showReport(report, true);
}

void frmKey::practiseReportedLetters()
{
    if (m_run.running()) // a run begun meanwhile goes on
        return;
    m_itemChoice.practiseLetters(m_reported.practiseLeft, m_reported.practiseRight);
    m_run.clickStart();
}

void frmKey::itemsChanged()
{
    m_PicSet->showItems(m_itemChoice.display());
    keepCoachSettings();
}

// The current profile's letters of the key practice window, with every stroke handed to the
// record written first. Empty while nothing is recorded.
QList<record::LetterSummary> frmKey::recordedLetters() const
{
    record::RecordSession* session = m_record;
    if (!session || !session->recording())
        return {};
    session->waitForWrites();
    record::RecordReader reader(session->path());
    if (!reader.open())
        return {};
    return reader.letters(session->currentProfile(), record::Window::KeyPractice);
}

} // namespace keypractice
