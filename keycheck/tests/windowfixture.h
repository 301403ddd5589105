// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checkscript.h"
#include "keycheck/testing/ghostingkeysource.h"
#include "keycheck/window/checkkeyboard.h"
#include "keycheck/window/keycheckwindow.h"
#include "platform/testing/scripteddialogs.h"
#include "platform/testing/scriptedtime.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>

#include <memory>

// The keyboard check window on D+F, J+K, S+D and D+F+J+K (quick; full: S+D+J+K too), heard
// through a keyboard that loses the chosen sets of keys, on a clock the test moves.
struct WindowFixture {
    explicit WindowFixture(
        const QStringList& ghostingSets = {}, record::RecordSession* record = nullptr)
    {
        auto source = std::make_unique<keycheck::testing::GhostingKeySource>(
            CheckScript::keySets(ghostingSets));
        keyboard = source.get();
        window = std::make_unique<keycheck::KeyboardCheckWindow>(
            ui::Environment { &dialogs, &ticks, &random, QString() }, record, std::move(source),
            CheckScript::fewCombinations());
    }

    template <typename Control = QWidget> Control* control(const QString& name) const
    {
        auto* found = window->findChild<Control*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QString text(const QString& label) const { return control<QLabel>(label)->text(); }
    void click(const QString& button) const { control<QAbstractButton>(button)->click(); }
    // The page under the prompt: "choice", "checkKeyboard" or "results".
    QString page() const
    {
        return control<QStackedWidget>(QStringLiteral("pages"))->currentWidget()->objectName();
    }
    keycheck::CheckKeyboard* drawnKeyboard() const
    {
        return control<keycheck::CheckKeyboard>(QStringLiteral("checkKeyboard"));
    }
    QTableWidget* failedTable() const
    {
        return control<QTableWidget>(QStringLiteral("failedTable"));
    }
    // The rows of the table of combinations that never arrived: "keys | keys reported | how".
    QStringList failedRows() const
    {
        QStringList rows;
        for (int row = 0; row < failedTable()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < failedTable()->columnCount(); ++column)
                cells.append(failedTable()->item(row, column)->text());
            rows.append(cells.join(QStringLiteral(" | ")));
        }
        return rows;
    }

    platform::testing::ScriptedDialogs dialogs;
    platform::testing::ManualTickCounter ticks;
    platform::testing::ScriptedRandom random;
    keycheck::testing::GhostingKeySource* keyboard = nullptr; // the window's
    std::unique_ptr<keycheck::KeyboardCheckWindow> window;
};
