// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

// Pointer clicks and typed characters on the X server through the XTest extension, arriving at
// the program exactly as a person's would. For X11 only: the callers check
// ui::testing::XTestKeyboard::available() first.
namespace xtest {

// Moves the pointer to `global` (screen pixels) and clicks the left button there.
void click(QPoint global);

// The windows on the screen of another program, found by the process number that Qt marks each of
// its windows with (_NET_WM_PID): the viewable top-level ones, bottom first, with their titles and
// places on the screen.
struct ProgramWindow {
    unsigned long id = 0;
    QString title;
    QRect geometry;
};
[[nodiscard]] QList<ProgramWindow> programWindows(qint64 processId);

// Brings a window of any program to the top and gives it the keyboard focus, as a click on it
// would under a window manager.
void raiseAndFocus(unsigned long window);

// The window that has the keyboard focus.
[[nodiscard]] unsigned long focusedWindow();

// Types characters that no key of the keyboard map carries (Chinese ones), the way X allows
// without an input method: a keycode that carries nothing is given the character's keysym for
// one press and release. The keycode carries nothing again when this object goes.
class CharacterKey {
public:
    CharacterKey();
    ~CharacterKey();
    CharacterKey(const CharacterKey&) = delete;
    CharacterKey& operator=(const CharacterKey&) = delete;

    // Whether a keycode without symbols was found.
    [[nodiscard]] bool ready() const { return m_keycode != 0; }
    // Presses and releases the key carrying `character` (one code point).
    void strike(char32_t character);

private:
    void map(unsigned long keysym);
    int m_keycode = 0;
};

} // namespace xtest
