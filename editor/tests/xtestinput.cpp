// SPDX-License-Identifier: GPL-3.0-or-later
// Kept apart from the Qt event code: the X11 headers define macros (KeyPress, None) that clash
// with Qt's names.
#include "xtestinput.h"

#include <QGuiApplication>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace xtest {

namespace {

    Display* display()
    {
        // Null when the program is not running on the X11 platform.
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        return x11 ? x11->display() : nullptr;
    }

    // A keycode in the server's range to which no keysym is mapped, or 0.
    int unusedKeycode(Display* x)
    {
        int first = 0, last = 0, perKeycode = 0;
        XDisplayKeycodes(x, &first, &last);
        // The mapping is flat: perKeycode keysyms for each keycode from first to last, so keycode
        // k starts at (k − first) × perKeycode; with first 8 and 7 per keycode, keycode 255 starts
        // at 1729.
        KeySym* map = XGetKeyboardMapping(x, KeyCode(first), last - first + 1, &perKeycode);
        int found = 0;
        // Searched from the top of the range down, so the highest empty keycode is taken; X
        // keycodes start at 8 or more, which leaves 0 free to mean none was found.
        for (int keycode = last; keycode >= first && !found; --keycode) {
            const KeySym* syms = map + (keycode - first) * perKeycode;
            bool empty = true;
            for (int i = 0; i < perKeycode; ++i)
                empty &= syms[i] == NoSymbol;
            if (empty)
                found = keycode;
        }
        XFree(map);
        return found;
    }

    // The property `name` of `window` as bytes, empty when it has none.
    QByteArray property(Display* x, Window window, const char* name, Atom type)
    {
        Atom actualType = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        QByteArray bytes;
        // Reads at most 1024 32-bit units from the start, asking for `type`, without deleting the
        // property.
        if (XGetWindowProperty(x, window, XInternAtom(x, name, False), 0, 1024, False, type,
                &actualType, &format, &items, &after, &data)
                == Success
            && data) {
            // Xlib hands 32-bit items over as longs.
            const qsizetype itemSize = format == 32 ? qsizetype(sizeof(long)) : format / 8;
            // On a 64-bit Xlib, one CARDINAL of format 32 gives 1 × 8 = 8 bytes.
            bytes = QByteArray(reinterpret_cast<const char*>(data), qsizetype(items) * itemSize);
            XFree(data);
        }
        return bytes;
    }

} // namespace

QList<ProgramWindow> programWindows(qint64 processId)
{
    Display* x = display();
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    QList<ProgramWindow> found;
    // XQueryTree lists the root's children bottom to top in stacking order, which is the order of
    // the result.
    if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes {};
        if (!XGetWindowAttributes(x, children[i], &attributes)
            || attributes.map_state != IsViewable)
            continue;
        const QByteArray pid = property(x, children[i], "_NET_WM_PID", XA_CARDINAL);
        // Windows with no PID of at least one long, or with another process's number, are skipped.
        if (pid.size() < qsizetype(sizeof(long))
            || *reinterpret_cast<const long*>(pid.constData()) != processId)
            continue;
        const QByteArray title
            = property(x, children[i], "_NET_WM_NAME", XInternAtom(x, "UTF8_STRING", False));
        found.append({ children[i], QString::fromUtf8(title),
            QRect(attributes.x, attributes.y, attributes.width, attributes.height) });
    }
    XFree(children);
    return found;
}

void raiseAndFocus(unsigned long window)
{
    Display* x = display();
    XRaiseWindow(x, window);
    // Should the window become unviewable, focus passes to its parent; XSync waits until the
    // server has handled both requests.
    XSetInputFocus(x, window, RevertToParent, CurrentTime);
    XSync(x, False);
}

unsigned long focusedWindow()
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display(), &focus, &revert);
    return focus;
}

void click(QPoint global)
{
    Display* x = display();
    // Screen −1 keeps the pointer on its current screen; button 1 is pressed and released, and
    // XFlush sends the events without waiting.
    XTestFakeMotionEvent(x, -1, global.x(), global.y(), CurrentTime);
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XFlush(x);
}

CharacterKey::CharacterKey()
    : m_keycode(unusedKeycode(display()))
{
}

CharacterKey::~CharacterKey()
{
    // Only a keycode that was found is set back to no symbol.
    if (ready())
        map(NoSymbol);
}

void CharacterKey::map(unsigned long keysym)
{
    KeySym sym = keysym;
    // XSync makes sure the new mapping is in place before any key event for it is sent.
    XChangeKeyboardMapping(display(), m_keycode, 1, &sym, 1);
    XSync(display(), False);
}

void CharacterKey::strike(char32_t character)
{
    // Latin-1 characters are their own keysyms; the rest are Unicode keysyms.
    map(character < 0x100 ? character : 0x1000000 + character);
    XTestFakeKeyEvent(display(), m_keycode, True, CurrentTime);
    XTestFakeKeyEvent(display(), m_keycode, False, CurrentTime);
    XFlush(display());
}

} // namespace xtest
