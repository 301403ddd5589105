// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace chords {

// Which hands are practised: an item is two letters (left, then right) or one letter.
enum class KeyMode { BothHands = 0, LeftHand = 1, RightHand = 2 };

inline constexpr int KeyModes = 3;

} // namespace chords
