// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QApplication;

namespace ui {

// What the command line and the environment choose before the application object is made, which
// then takes Qt's own options (-platform, -style, …) out of the command line as Qt documents them.
struct ApplicationChoices {
    // No display can be reached (neither DISPLAY nor WAYLAND_DISPLAY is set) and neither
    // QT_QPA_PLATFORM nor the command line (-platform, -display) names one: the application is
    // made on the offscreen platform, so that what needs no window (--help, --version, an export,
    // a refused option) works anywhere, and no window can be shown.
    bool noDisplay = false;
    // -style or QT_STYLE_OVERRIDE names the widget style: setUpApplication keeps it.
    bool styleNamed = false;
};

// Reads the choices from `argv` and the environment, and has the application object made on the
// offscreen platform where noDisplay. Call it before the application object.
ApplicationChoices prepareApplication(int argc, char* argv[]);

// The text a program prints when it needs a window and noDisplay.
[[nodiscard]] QString noDisplayText();

// Everything a program sets up before its first window: its title (which untitled message boxes
// show), the style (Fusion, unless the learner named one), the Chinese fonts, and on X11 key
// repeats that arrive as presses only.
void setUpApplication(
    QApplication& app, const QString& title, const ApplicationChoices& choices = {});

// Asks the X server to send a held key's repeats as presses without releases. Returns whether the
// server agreed; false on other platforms.
bool enableDetectableAutoRepeat();

} // namespace ui
