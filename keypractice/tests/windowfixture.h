#pragma once

#include "keypractice/captionlabel.h"
#include "keypractice/frmkey.h"
#include "keypractice/keyboardframe.h"
#include "runfixture.h"
#include "ui/shapes.h"
#include "ui/testing/scripteddialogs.h"
#include "ui/testing/scriptedtime.h"

#include <QLabel>
#include <QWidget>

#include <memory>

// A key practice window on scripted dialogs and a clock the test moves.
struct WindowFixture {
    WindowFixture()
    {
        window = std::make_unique<keypractice::frmKey>(
            ui::Environment { &dialogs, &ticks, &random, QString() }, &speaker);
    }

    template <typename Control = QWidget> Control* control(const QString& name) const
    {
        return window->findChild<Control*>(name);
    }
    keypractice::KeyboardFrame* keyboard() const
    {
        return control<keypractice::KeyboardFrame>(QStringLiteral("Frame1"));
    }
    QWidget* key(int index) const { return keyboard()->key(index); }
    // The key shows its down picture.
    bool shownDown(int index) const { return keyboard()->showsDown(index); }
    keypractice::CaptionLabel* lblAlph() const
    {
        return control<keypractice::CaptionLabel>(QStringLiteral("lblAlph"));
    }
    QString caption() const { return lblAlph()->text(); }

    ui::testing::ScriptedDialogs dialogs;
    ui::testing::ManualTickCounter ticks { 1000 };
    ui::testing::ScriptedRandom random;
    RecordingSpeaker speaker;
    std::unique_ptr<keypractice::frmKey> window;
};
