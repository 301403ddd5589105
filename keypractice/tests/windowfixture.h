#pragma once

#include "keypractice/frmkey.h"
#include "runfixture.h"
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
    QWidget* upPicture(int key) const { return control(QStringLiteral("ImgKeyU(%1)").arg(key)); }
    QWidget* downPicture(int key) const { return control(QStringLiteral("imgKeyD(%1)").arg(key)); }
    // The key's down picture is shown instead of its up picture.
    bool shownDown(int key) const
    {
        return downPicture(key)->isVisibleTo(window.get())
            && !upPicture(key)->isVisibleTo(window.get());
    }
    QString caption() const { return control<QLabel>(QStringLiteral("lblAlph"))->text(); }

    ui::testing::ScriptedDialogs dialogs;
    ui::testing::ManualTickCounter ticks { 1000 };
    ui::testing::ScriptedRandom random;
    RecordingSpeaker speaker;
    std::unique_ptr<keypractice::frmKey> window;
};
