// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class QWidget;

namespace ui::testing {

// Sends a key event to a window the way the platform does: to its QWindow, with an X keycode as
// the native scan code (0 for none, leaving only the Qt key).
// `timestamp` is the event's own time in milliseconds, as the window system gives it.
void sendKeyPress(QWidget* window, int qtKey, quint32 x11Keycode = 0, bool autoRepeat = false,
    quint64 timestamp = 0);
void sendKeyRelease(QWidget* window, int qtKey, quint32 x11Keycode = 0, bool autoRepeat = false);

// A real keyboard on the X server through the XTest extension, addressed by X keycode. The events
// go to whichever window has the keyboard focus, exactly as a person's key strokes would.
class XTestKeyboard {
public:
    // Whether the program runs on X11 with the XTest extension.
    [[nodiscard]] static bool available();
    static void press(quint8 keycode);
    // Presses the key once the X server's own clock has run on by the given time after the
    // previous event: the events carry the server's times, as a person's keys would.
    static void pressAfter(quint8 keycode, unsigned long serverMilliseconds);
    static void release(quint8 keycode);
    // Releases the key once the X server's own clock has run on by the given time: the server
    // keeps the key down (and repeats it) meanwhile, and the test needs no clock of its own.
    static void releaseAfter(quint8 keycode, unsigned long serverMilliseconds);
    // Returns once the X server has handled every key and focus change sent so far, delayed ones
    // included: what another client does next comes after them.
    static void sync();
};

// Gives `window` the X server's keyboard focus at once, as a window manager does when a person
// switches windows: Qt hears of it only from the server, like any focus change.
void moveX11Focus(QWidget* window);

// A small window of another X client, as another program's window is: when the keyboard goes to
// it, no window of this program is told that it has the keyboard.
class ForeignX11Window {
public:
    ForeignX11Window();
    ~ForeignX11Window();
    ForeignX11Window(const ForeignX11Window&) = delete;
    ForeignX11Window& operator=(const ForeignX11Window&) = delete;

    // Gives it the keyboard focus; the X server has done so when this returns.
    void takeFocus();

private:
    void* m_display = nullptr; // the other client's connection
    unsigned long m_window = 0;
};

} // namespace ui::testing

// In a test function: skips the test unless the program runs on X11 with the XTest extension
// (./test.sh runs the tests that need it under xvfb-run).
#define CHORDLET_REQUIRE_XTEST()                                                                   \
    do {                                                                                           \
        if (!ui::testing::XTestKeyboard::available())                                              \
            QSKIP("needs an X server with the XTest extension (./test.sh runs this under "         \
                  "xvfb-run)");                                                                    \
    } while (false)
