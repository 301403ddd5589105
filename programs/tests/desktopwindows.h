// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/codetable.h"
#include "ime/testing/playedfrontends.h"
#include "platform/testing/scripteddialogs.h"
#include "platform/testing/scriptedtime.h"
#include "record/testing/recordfolder.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

// Every window of both programs, opened as the programs open them, in a state a learner sees:
// one table for the tests that hold for all of them. A window added to the programs is one more
// row of desktopWindows().
struct DesktopWindow {
    QString name;
    // Ours, not described: closes with Esc, follows the palette, lays itself out to fit.
    bool ours = false;
    // Described with a fixed client area in twips (a width and height in twips), kept at scale 1
    // on a screen with room for it and scaled down as a whole on one without.
    QSize designTwips;
    // The controls whose writing and ground both have the design's colours, whatever the
    // palette: their contrast is the design's, the same in every palette. Every other control's
    // writing is readable (4.5:1).
    QStringList designColours;
    // The order in which Tab goes through the controls (their object names), or none to leave
    // unchecked.
    QStringList tabOrder;
    // How many presses of Esc close it: a window in the middle of a lesson stops the lesson first.
    int escapesToClose = 1;
};

// What the windows need from outside: scripted dialogs, clocks, the shipped data, a practice
// record of its own.
class Desk {
public:
    Desk();
    ~Desk();
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    // Opens the window of the row `name` and shows it as its program does; the desk owns it until
    // the next window is opened or the desk goes.
    QWidget* open(const QString& name);
    [[nodiscard]] QWidget* window() const { return m_window.get(); }

    platform::testing::ScriptedDialogs dialogs;
    platform::testing::ManualTickCounter ticks { 1000 };
    platform::testing::ScriptedRandom random;

private:
    record::testing::RecordFolder m_folder;
    std::unique_ptr<record::RecordSession> m_session;
    codetables::CodeTable m_table;
    ime::testing::PlayedFrontEnds m_frontEnds;
    std::unique_ptr<QWidget> m_window;
};

[[nodiscard]] const QList<DesktopWindow>& desktopWindows();
[[nodiscard]] const DesktopWindow& desktopWindow(const QString& name);
