// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/window/drawnkeyboard.h"
#include "keypractice/window/captionlabel.h"
#include "keypractice/window/frmkey.h"
#include "keypractice/window/keyboardframe.h"
#include "platform/testing/scripteddialogs.h"
#include "platform/testing/scriptedtime.h"
#include "runfixture.h"
#include "ui/shapes.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QWidget>

#include <memory>

// A program folder with a practice folder for each hand.
inline const QString TestProgramFolder = QStringLiteral(KEYPRACTICE_TEST_DATA "/program");

// A key practice window on scripted dialogs and a clock the test moves. The window's ends are
// watched, so that closing it never ends the test program.
struct WindowFixture {
    // `realDialogs`, when given, answers the window's questions in place of the scripted ones.
    explicit WindowFixture(const QString& dataFolder = TestProgramFolder,
        record::RecordSession* record = nullptr, const QString& settingsFile = {},
        platform::Dialogs* realDialogs = nullptr)
    {
        platform::Dialogs* asked = realDialogs ? realDialogs : &dialogs;
        window = std::make_unique<keypractice::frmKey>(
            ui::Environment { asked, &ticks, &random, dataFolder, settingsFile }, record, &speaker);
        window->setVoiceShutdown([this] { ++voiceShutdowns; });
        programEnds
            = std::make_unique<QSignalSpy>(window.get(), &keypractice::frmKey::programEndRequested);
        articleRequests
            = std::make_unique<QSignalSpy>(window.get(), &keypractice::frmKey::articleRequested);
    }

    template <typename Control = QWidget> Control* control(const QString& name) const
    {
        return window->findChild<Control*>(name);
    }
    void click(const QString& name) const { control<QAbstractButton>(name)->click(); }
    keypractice::KeyboardFrame* keyboard() const
    {
        return control<keypractice::KeyboardFrame>(QStringLiteral("Frame1"));
    }
    chords::DrawnKeyboard* keys() const { return keyboard()->keys(); }
    // Where a key lies in Frame1: its key pictures fill the frame.
    QRect keyRect(int index) const { return keys()->keyRect(index); }
    // The key shows its down picture.
    bool shownDown(int index) const { return keys()->keyLook(index).down; }
    keypractice::CaptionLabel* lblAlph() const
    {
        return control<keypractice::CaptionLabel>(QStringLiteral("lblAlph"));
    }
    QString caption() const { return lblAlph()->text(); }

    platform::testing::ScriptedDialogs dialogs;
    platform::testing::ManualTickCounter ticks { 1000 };
    platform::testing::ScriptedRandom random;
    RecordingSpeaker speaker;
    std::unique_ptr<keypractice::frmKey> window;
    int voiceShutdowns = 0;
    std::unique_ptr<QSignalSpy> programEnds;
    std::unique_ptr<QSignalSpy> articleRequests;
};
