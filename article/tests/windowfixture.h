// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "article/logic/kindchoice.h"
#include "article/testing/chordstrokes.h"
#include "article/window/frmword.h"
#include "platform/testing/scripteddialogs.h"
#include "platform/testing/scriptedtime.h"
#include "ui/richtextbox.h"
#include "ui/testing/keyevents.h"

#include <QTextBlock>
#include <QTextCursor>

#include <memory>

// An article window over the program folder tests/data/program, with its shuangpin table loaded
// as the key practice window leaves it, on scripted dialogs and a clock the test moves.
struct WindowFixture {
    explicit WindowFixture(record::RecordSession* record = nullptr)
    {
        (void)article::loadCodeTable(article::CodeKind::Shuangpin, table, folder);
        window = std::make_unique<article::frmWord>(
            ui::Environment { &dialogs, &ticks, &random, folder }, record, table);
    }

    template <typename Control = QWidget> Control* control(const QString& name) const
    {
        return window->findChild<Control*>(name);
    }
    ui::RichTextBox* box(const QString& name) const { return control<ui::RichTextBox>(name); }

    // Keys through the window the way the platform delivers them, each by its scan code.
    void strike(const QList<int>& keys)
    {
        for (int key : keys)
            ui::testing::sendKeyPress(window.get(), 0, xKeycode(key));
        for (int key : keys)
            ui::testing::sendKeyRelease(window.get(), 0, xKeycode(key));
    }
    void type(const QString& code) { strike(chordKeys(code)); }

    // The colour of every character of rtbOri, as letters: k black, b blue, r red.
    QString sourceColours() const
    {
        QString map;
        for (QTextBlock block = box("rtbOri")->document()->begin(); block.isValid();
             block = block.next()) {
            for (int i = 0; i < block.length() - 1; ++i) {
                QTextCursor cursor(block);
                cursor.setPosition(block.position() + i + 1);
                const QColor colour = cursor.charFormat().foreground().color();
                map += colour == QColor(0, 0, 255) ? u'b'
                    : colour == QColor(255, 0, 0)  ? u'r'
                                                   : u'k';
            }
        }
        return map;
    }

    const QString folder = QStringLiteral(CHORDLET_TEST_DATA "/program");
    codetables::CodeTable table;
    platform::testing::ScriptedDialogs dialogs;
    platform::testing::ManualTickCounter ticks { 1000 };
    platform::testing::ScriptedRandom random;
    std::unique_ptr<article::frmWord> window;
};
