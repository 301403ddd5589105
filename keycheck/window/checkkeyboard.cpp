// SPDX-License-Identifier: GPL-3.0-or-later
#include "keycheck/window/checkkeyboard.h"

#include "chords/chordlist.h"

namespace keycheck {

namespace {

    constexpr int Margin = 10; // pixels around the keyboard
    // The cap of a key to hold, and the rings of the practice keyboard's ShpPos.
    const QColor HoldTint(255, 236, 140);
    const QColor LeftRing(255, 0, 0);
    const QColor RightRing(0, 0, 255);

    const chords::HandMap Hands = chords::buildHandMap();

} // namespace

CheckKeyboard::CheckKeyboard(QWidget* parent)
    : DrawnKeyboard(Fitted { Margin }, parent)
{
    setObjectName(QStringLiteral("checkKeyboard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CheckKeyboard::showKeys(const chords::KeyList& toHold, const QSet<int>& held)
{
    for (int key = 0; key < chords::KeyCount; ++key) {
        const int code = chords::KeyCodeList[key];
        if (!toHold.contains(quint8(code)))
            setKeyLook(key, { .down = held.contains(code) });
    }
    // In the order the learner reads them, each ring over the one before.
    for (const quint8 code : toHold) {
        const QColor ring
            = chords::handOf(Hands, code) == chords::Hand::Left ? LeftRing : RightRing;
        for (int key = 0; key < chords::KeyCount; ++key) {
            if (chords::KeyCodeList[key] == code)
                setKeyLook(key, { .down = held.contains(code), .tint = HoldTint, .ring = ring });
        }
    }
}

QSize CheckKeyboard::minimumSizeHint() const
{
    const QSize margins(2 * Margin, 2 * Margin);
    return (DrawnKeyboard::sizeHint() - margins) / 4 + margins;
}

bool CheckKeyboard::ringed(int virtualKey) const
{
    const int key = keyIndexOf(virtualKey);
    return key >= 0 && keyLook(key).ring.isValid();
}

bool CheckKeyboard::shownDown(int virtualKey) const
{
    const int key = keyIndexOf(virtualKey);
    return key >= 0 && keyLook(key).down;
}

} // namespace keycheck
