// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/keyset.h"

#include <QWidget>

namespace ui {

// A top-level window with the behaviour the practice windows rely on:
//  - key preview: keyDown/keyUp see every key before any child control, as a Windows virtual-key
//    code by physical key position; a key-down for every press (auto-repeats included) and one
//    key-up at the real release. Tab, Enter, Backspace and Esc included, whatever has the focus;
//    the handler decides whether the focused control gets the key afterwards;
//  - keysLost() when the window loses the keyboard, however briefly, so that keys held then are
//    not waited for, and keysRegained() with the keys held when it has the keyboard again;
//  - input methods can be switched off, so that a chord arrives as raw keys;
//  - a fixed client size in twips with a single border, centred on the screen.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    void setKeyPreview(bool on);
    [[nodiscard]] bool keyPreview() const { return m_keyPreview; }

    void setInputMethodsEnabled(bool on);
    [[nodiscard]] bool inputMethodsEnabled() const { return m_inputMethodsEnabled; }

    // Fixed single border, no minimise or maximise box, client area of the given size.
    void setFixedClientSizeTwips(int width, int height);
    void centreOnScreen();

    enum class KeyRoute { ToFocusedControl, Consumed };

    // Told by the window system's focus events (ui/keyboardfocus.h) or by Qt's activation
    // changes: the window lost the keyboard, or has it again with the keys `held` down. Each is
    // passed on once.
    void loseKeyboard();
    void regainKeyboard(const platform::vk::KeySet& held);

protected:
    // `eventTime` is the key event's own time in milliseconds, as the window system stamped it
    // when the key moved (not when the handler runs).
    virtual KeyRoute keyDown(int virtualKey, quint64 eventTime);
    virtual KeyRoute keyUp(int virtualKey, quint64 eventTime);
    // The window stopped being the active one (a dialog opened over it, another window came to
    // the front): the key-ups of the keys held now go elsewhere.
    virtual void keysLost() { }
    // The window has the keyboard again after keysLost(): `held` are the keys the window system
    // says are down now (none where it cannot tell).
    virtual void keysRegained(const platform::vk::KeySet& held) { Q_UNUSED(held) }

    void changeEvent(QEvent* event) override;

private:
    friend class KeyPreviewFilter;

    bool m_keyPreview = false;
    bool m_inputMethodsEnabled = true;
    bool m_keyboardLost = false;
};

} // namespace ui
