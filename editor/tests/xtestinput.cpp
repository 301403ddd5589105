// Kept apart from the Qt event code: the X11 headers define macros (KeyPress, None) that clash
// with Qt's names.
#include "xtestinput.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace xtest {

namespace {

    Display* display()
    {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        return x11 ? x11->display() : nullptr;
    }

    // A keycode in the server's range to which no keysym is mapped, or 0.
    int unusedKeycode(Display* x)
    {
        int first = 0, last = 0, perKeycode = 0;
        XDisplayKeycodes(x, &first, &last);
        KeySym* map = XGetKeyboardMapping(x, KeyCode(first), last - first + 1, &perKeycode);
        int found = 0;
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

} // namespace

void click(QPoint global)
{
    Display* x = display();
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
    if (ready())
        map(NoSymbol);
}

void CharacterKey::map(unsigned long keysym)
{
    KeySym sym = keysym;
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
