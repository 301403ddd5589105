// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testing/keyevents.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace ui::testing {

namespace {

    void sendKey(QWidget* window, QEvent::Type type, int qtKey, quint32 keycode, bool autoRepeat,
        quint64 timestamp = 0)
    {
        // Printable keys carry their text, as from an unshifted keyboard.
        const QString text
            = qtKey >= 0x20 && qtKey < 0x7f ? QString(QChar(qtKey)).toLower() : QString();
        // Modifiers are none and the native virtual key and modifiers 0; the X keycode travels as
        // the native scan code.
        QKeyEvent event(type, qtKey, Qt::NoModifier, keycode, 0, 0, text, autoRepeat);
        event.setTimestamp(timestamp);
        // Sent to the widget's QWindow rather than to the widget, so Qt delivers it the way it
        // delivers keys from the window system; the window must have been shown.
        QCoreApplication::sendEvent(window->windowHandle(), &event);
    }

} // namespace

void sendKeyPress(
    QWidget* window, int qtKey, quint32 x11Keycode, bool autoRepeat, quint64 timestamp)
{
    sendKey(window, QEvent::KeyPress, qtKey, x11Keycode, autoRepeat, timestamp);
}

void sendKeyRelease(QWidget* window, int qtKey, quint32 x11Keycode, bool autoRepeat)
{
    // Releases always carry a timestamp of 0.
    sendKey(window, QEvent::KeyRelease, qtKey, x11Keycode, autoRepeat);
}

} // namespace ui::testing
