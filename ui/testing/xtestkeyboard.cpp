// SPDX-License-Identifier: GPL-3.0-or-later
// Kept apart from the Qt event code: the X11 headers define macros (KeyPress, None) that clash
// with Qt's names.
#include "ui/testing/keyevents.h"

#include <QGuiApplication>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace ui::testing {

namespace {

    Display* x11Display()
    {
        // Only the xcb platform has an X display; elsewhere this gives null, which makes
        // available() false and sync and moveX11Focus do nothing.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return nullptr;
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        return x11 ? x11->display() : nullptr;
    }

} // namespace

bool XTestKeyboard::available()
{
    Display* display = x11Display();
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    // Only whether the extension answers matters; the version and bases are discarded.
    return display && XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor);
}

// CurrentTime asks XTest for no delay, so the key goes down at once.
void XTestKeyboard::press(quint8 keycode) { pressAfter(keycode, CurrentTime); }

void XTestKeyboard::pressAfter(quint8 keycode, unsigned long serverMilliseconds)
{
    Display* display = x11Display();
    // The last argument is a delay in milliseconds that the server waits before acting on the
    // event.
    XTestFakeKeyEvent(display, keycode, True, serverMilliseconds);
    // Flushing sends the request now without waiting for the server; sync() is what waits.
    XFlush(display);
}

void XTestKeyboard::release(quint8 keycode) { releaseAfter(keycode, CurrentTime); }

void XTestKeyboard::releaseAfter(quint8 keycode, unsigned long serverMilliseconds)
{
    Display* display = x11Display();
    XTestFakeKeyEvent(display, keycode, False, serverMilliseconds);
    XFlush(display);
}

void XTestKeyboard::sync()
{
    // XSync returns once the server has handled every request so far; False keeps events already
    // queued for Qt.
    if (Display* display = x11Display())
        XSync(display, False);
}

void moveX11Focus(QWidget* window)
{
    Display* display = x11Display();
    if (!display || !window)
        return;
    // CurrentTime lets the server take the change whatever time the last focus change had.
    XSetInputFocus(display, Window(window->winId()), RevertToParent, CurrentTime);
    XFlush(display);
}

ForeignX11Window::ForeignX11Window()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    m_display = display;
    // 120 by 80 at the root's origin, with no border.
    m_window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 120, 80, 0, 0, 0);
    XMapWindow(display, m_window);
    // Waits until the server has created and mapped the window, so takeFocus may follow at once.
    XSync(display, False);
}

ForeignX11Window::~ForeignX11Window()
{
    // A null display means the connection failed in the constructor and there is nothing to free.
    if (auto* display = static_cast<Display*>(m_display)) {
        XDestroyWindow(display, m_window);
        XCloseDisplay(display);
    }
}

void ForeignX11Window::takeFocus()
{
    auto* display = static_cast<Display*>(m_display);
    if (!display)
        return;
    XSetInputFocus(display, m_window, RevertToParent, CurrentTime);
    // Its requests and the program's are not ordered between the two connections: the focus
    // must have moved before the program's next request.
    XSync(display, False);
}

} // namespace ui::testing
