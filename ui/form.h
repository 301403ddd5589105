// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/keyset.h"

#include <QWidget>

namespace ui {

// A top-level window with the behaviour the practice windows rely on:
//  - key preview: keyDown/keyUp see every key before any child control, as a Windows virtual-key
//    code by physical key position; a key-down for every press (auto-repeats included) and one
//    key-up at the real release. Tab, Enter, Backspace and Esc included, whatever has the focus,
//    and before any shortcut; the handler decides whether the focused control gets the key
//    afterwards;
//  - keysLost() when the window loses the keyboard, however briefly, so that keys held then are
//    not waited for, and keysRegained() with the keys held when it has the keyboard again;
//  - input methods can be switched off, so that a chord arrives as raw keys;
//  - a fixed client size in twips with a single border, centred on the screen;
//  - a design scale: where the screen has no room for the window's design, everything placed in
//    twips and every design font is scaled down by one factor, proportions kept (ui/twips.h).
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    void setKeyPreview(bool on);
    [[nodiscard]] bool keyPreview() const { return m_keyPreview; }

    void setInputMethodsEnabled(bool on);
    [[nodiscard]] bool inputMethodsEnabled() const { return m_inputMethodsEnabled; }

    // Fixed single border, no minimise or maximise box, client area of the given size, scaled
    // down as a whole where the screen has no room for it with its frame.
    void setFixedClientSizeTwips(int width, int height);
    // Sets the design scale that brings a client area of `width` x `height` twips, with `frame`
    // pixels around it on every side for the window's frame, within the screen's room: 1 where it
    // fits. Call it before the window's controls are placed.
    void fitDesignToScreen(int width, int height, int frame);
    [[nodiscard]] double designScale() const { return m_designScale; }
    // Centred on the screen's room, and never beyond its top or left edge.
    void centreOnScreen();

    // Where a key goes after the window's keyDown or keyUp: on to the focused control (and the
    // window's shortcuts), or to no control; a press kept from the controls still reaches the
    // window's shortcuts, the keys of its commands.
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
    double m_designScale = 1.0;
};

} // namespace ui
