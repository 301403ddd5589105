#pragma once

#include <QString>

class QApplication;

namespace ui {

// Everything a program sets up before its first window: its title (which untitled message boxes
// show), the style, the Chinese fonts, and on X11 key repeats that arrive as presses only.
void setUpApplication(QApplication& app, const QString& title);

// Asks the X server to send a held key's repeats as presses without releases. Returns whether the
// server agreed; false on other platforms.
bool enableDetectableAutoRepeat();

} // namespace ui
