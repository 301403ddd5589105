// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/keylist.h"
#include "chords/window/drawnkeyboard.h"

#include <QSet>

namespace keycheck {

// The key practice window's keyboard, drawn to fit the widget, for the keyboard check: the keys
// to hold have a tinted cap and a ring, red for the left hand and blue for the right as on the
// practice keyboard; the keys the keyboard reports held show their down picture.
class CheckKeyboard final : public chords::DrawnKeyboard {
public:
    explicit CheckKeyboard(QWidget* parent = nullptr);

    // The keys to hold and the keys reported held, as virtual-key codes.
    void showKeys(const chords::KeyList& toHold, const QSet<int>& held);

    // Whether the key of a virtual-key code is ringed, and whether it shows its down picture.
    [[nodiscard]] bool ringed(int virtualKey) const;
    [[nodiscard]] bool shownDown(int virtualKey) const;

    // A quarter of the practice keyboard's size, and no more asked for: on a small screen or at a
    // large scale the prompt and the keyboard share the window without scrolling, the keys
    // smaller; a larger window gives the keyboard all the room it has.
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] QSize sizeHint() const override { return minimumSizeHint(); }
};

} // namespace keycheck
