// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace chords {

// The hand that strikes a key, types a letter or owns a chord: a key of the left hand fills the
// left-hand slots of a chord, every other key the right hand's.
enum class Hand : quint8 { Left, Right };

inline constexpr int Hands = 2;

// The other hand.
[[nodiscard]] constexpr Hand otherHand(Hand hand)
{
    return hand == Hand::Left ? Hand::Right : Hand::Left;
}

} // namespace chords
