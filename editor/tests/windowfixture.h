// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/testing/codefiles.h"
#include "editor/window/frmlexmend.h"
#include "platform/testing/scripteddialogs.h"

#include <QTest>

#include <memory>

// An editor window on a program folder of its own, with scripted message boxes.
struct WindowFixture {
    // Writes the code files (empty: no file) and creates the window, which loads the five-stroke
    // table; the learner's settings in `settingsFile` (none: not kept).
    WindowFixture(const QByteArray& shuangpinBytes, const QByteArray& fiveStrokeBytes,
        const QString& settingsFile = {})
    {
        if (!shuangpinBytes.isEmpty())
            QVERIFY(folder.write(QStringLiteral("SpellCode.txt"), shuangpinBytes));
        if (!fiveStrokeBytes.isEmpty())
            QVERIFY(folder.write(QStringLiteral("fiveCode.txt"), fiveStrokeBytes));
        window = std::make_unique<editor::frmLexmend>(
            ui::Environment { &dialogs, nullptr, nullptr, folder.path(), settingsFile });
    }

    WindowFixture(const QString& shuangpinText, const QString& fiveStrokeText,
        const QString& settingsFile = {})
        : WindowFixture(platform::encodeGbk(shuangpinText).value(),
            platform::encodeGbk(fiveStrokeText).value(), settingsFile)
    {
    }

    template <typename Control = QWidget> Control* control(const QString& name) const
    {
        Control* found = window->findChild<Control*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    ProgramFolder folder;
    platform::testing::ScriptedDialogs dialogs;
    std::unique_ptr<editor::frmLexmend> window;
};
