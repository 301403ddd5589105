// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboardfocus.h"

#include "platform/virtualkeys.h"
#include "ui/form.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <utility>

#if defined(CHORDLET_HAVE_X11)
#include <X11/Xlib.h>
#include <xcb/xcb.h>
#endif

namespace ui {

namespace {

    bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

    // The server's key map (a bit for each X keycode) as virtual keys.
    platform::vk::KeySet virtualKeysOf(const unsigned char (&keymap)[32])
    {
        platform::vk::KeySet held;
        for (quint32 keycode = 8; keycode < 256; ++keycode) {
            if (keymap[keycode / 8] & (1U << (keycode % 8))) {
                if (const int code = platform::vk::fromX11Keycode(keycode))
                    held.set(size_t(code) & 0xFF);
            }
        }
        return held;
    }

    // A change of the keyboard focus seen in the window system's events, waiting for the keys
    // that came before it to be delivered.
    struct FocusChange {
        QPointer<Form> form;
        bool gained = false;
        quint64 keysBefore = 0; // key events the window system sent before it
        std::optional<platform::vk::KeySet> held; // gained: the keys down at that moment
    };

    struct Ordering {
        quint64 keysSent = 0; // key events seen in the window system's stream
        quint64 keysDelivered = 0; // key events Qt has delivered to windows
        QList<FocusChange> pending;
        bool awaitingKeymap = false; // the last change gained the keyboard; its key map follows
        bool flushQueued = false;
    };

    Ordering& ordering()
    {
        static Ordering state;
        return state;
    }

    void apply(const FocusChange& change)
    {
        if (!change.form)
            return;
        if (!change.gained)
            change.form->loseKeyboard();
        else
            change.form->regainKeyboard(change.held ? *change.held : keysHeldNow());
    }

    // Once the events of a batch are delivered, changes still waiting apply: keys that Qt did
    // not deliver (to a window blocked by a modal dialog, say) hold nothing up.
    void applyAll()
    {
        Ordering& state = ordering();
        state.flushQueued = false;
        state.awaitingKeymap = false;
        const QList<FocusChange> changes = std::exchange(state.pending, {});
        state.keysDelivered = state.keysSent;
        for (const FocusChange& change : changes)
            apply(change);
    }

#if defined(CHORDLET_HAVE_X11)
    Display* x11Display()
    {
        auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        return x11 ? x11->display() : nullptr;
    }

    Form* formOfX11Window(xcb_window_t window)
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* form = qobject_cast<Form*>(widget);
            if (form && form->internalWinId() == WId(window))
                return form;
        }
        return nullptr;
    }

    // The server then sends the key map right after each focus-in of the window: the keys down
    // at that moment, whatever came after.
    void askForKeymaps(xcb_window_t window)
    {
        static QSet<xcb_window_t> asked;
        Display* display = x11Display();
        if (!display || asked.contains(window))
            return;
        asked.insert(window);
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, window, &attributes))
            XSelectInput(display, window, attributes.your_event_mask | KeymapStateMask);
    }

    class FocusEvents final : public QAbstractNativeEventFilter {
    public:
        bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
        {
            if (eventType != "xcb_generic_event_t")
                return false;
            const auto* event = static_cast<const xcb_generic_event_t*>(message);
            Ordering& state = ordering();
            switch (event->response_type & 0x7F) {
            case XCB_KEY_PRESS:
            case XCB_KEY_RELEASE: ++state.keysSent; break;
            case XCB_FOCUS_IN:
            case XCB_FOCUS_OUT:
                focusChanged(*static_cast<const xcb_focus_in_event_t*>(message));
                break;
            case XCB_KEYMAP_NOTIFY:
                if (state.awaitingKeymap && !state.pending.isEmpty()) {
                    const auto* keys = static_cast<const xcb_keymap_notify_event_t*>(message);
                    unsigned char keymap[32] = {}; // keycodes 0 to 7 are never keys
                    std::copy(std::begin(keys->keys), std::end(keys->keys), keymap + 1);
                    state.pending.last().held = virtualKeysOf(keymap);
                }
                state.awaitingKeymap = false;
                break;
            default: break;
            }
            return false; // Qt sees them too
        }

    private:
        static void focusChanged(const xcb_focus_in_event_t& focus)
        {
            Ordering& state = ordering();
            const bool gained = (focus.response_type & 0x7F) == XCB_FOCUS_IN;
            state.awaitingKeymap = false;
            // Sent because the pointer is over the window while the focus is elsewhere: the keys
            // never came here. Qt passes these by too.
            if (focus.detail == XCB_NOTIFY_DETAIL_POINTER)
                return;
            Form* form = formOfX11Window(focus.event);
            if (!form)
                return;
            if (!gained)
                askForKeymaps(focus.event);
            state.pending.append({ form, gained, state.keysSent, std::nullopt });
            state.awaitingKeymap = gained;
            if (!state.flushQueued) {
                state.flushQueued = true;
                QTimer::singleShot(0, qApp, applyAll);
            }
        }
    };

    QCoreApplication*& watchedApplication()
    {
        static QCoreApplication* application = nullptr;
        return application;
    }
#endif

} // namespace

platform::vk::KeySet keysHeldNow()
{
#if defined(CHORDLET_HAVE_X11)
    if (!onX11())
        return {};
    Display* display = x11Display();
    if (!display)
        return {};
    char keymap[32] = {};
    XQueryKeymap(display, keymap);
    unsigned char bits[32];
    std::copy(std::begin(keymap), std::end(keymap), bits);
    return virtualKeysOf(bits);
#else
    return {};
#endif
}

void watchKeyboardFocus()
{
#if defined(CHORDLET_HAVE_X11)
    static auto* const watch = new FocusEvents;
    if (!qApp || watchedApplication() == qApp || !onX11())
        return;
    watchedApplication() = qApp;
    qApp->installNativeEventFilter(watch);
#endif
}

bool keyboardFocusWatched()
{
#if defined(CHORDLET_HAVE_X11)
    return qApp && watchedApplication() == qApp;
#else
    return false;
#endif
}

void keyEventArriving()
{
    Ordering& state = ordering();
    while (!state.pending.isEmpty() && state.pending.first().keysBefore <= state.keysDelivered)
        apply(state.pending.takeFirst());
    ++state.keysDelivered;
}

} // namespace ui
