// Kept apart from the Qt event code: the X11 headers define macros (KeyPress, None) that clash
// with Qt's names.
#include "ui/testing/keyevents.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace ui::testing {

namespace {

    Display* x11Display()
    {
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
    return display && XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor);
}

void XTestKeyboard::press(quint8 keycode) { pressAfter(keycode, CurrentTime); }

void XTestKeyboard::pressAfter(quint8 keycode, unsigned long serverMilliseconds)
{
    Display* display = x11Display();
    XTestFakeKeyEvent(display, keycode, True, serverMilliseconds);
    XFlush(display);
}

void XTestKeyboard::release(quint8 keycode) { releaseAfter(keycode, CurrentTime); }

void XTestKeyboard::releaseAfter(quint8 keycode, unsigned long serverMilliseconds)
{
    Display* display = x11Display();
    XTestFakeKeyEvent(display, keycode, False, serverMilliseconds);
    XFlush(display);
}

} // namespace ui::testing
