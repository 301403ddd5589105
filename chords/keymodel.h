// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/chordkeyboard.h"

#include <QString>

#include <array>

namespace chords {

inline constexpr int KeyCount = 53;

// The keys drawn on the key practice window, by rows, left to right: the index of a key is the
// index of its two pictures. Shift stands twice (indices 40 and 51); the space bar is missing.
inline constexpr std::array<int, KeyCount> KeyCodeList {
    192, 49, 50, 51, 52, 53, 54, 55, 56, 57, 48, 189, 187, 220, 8, // ` 1..0 - = \ Backspace
    9, 81, 87, 69, 82, 84, 89, 85, 73, 79, 80, 219, 221, // Tab Q..P [ ]
    20, 65, 83, 68, 70, 71, 72, 74, 75, 76, 186, 222, // Caps Lock A..L ; '
    16, 90, 88, 67, 86, 66, 78, 77, 188, 190, 191, 16, // Shift Z..M , . / Shift
    13, // Enter
};

inline constexpr int EnterKeyIndex = 52;

// A key index that names no key. Index 0 is the grave accent key, so 0 cannot stand for none.
inline constexpr int NoKey = -1;

// Virtual-key code to index in KeyCodeList, -1 for a code not on it.
using KeyIndexMap = std::array<qint16, 256>;

// For each character code below 256, the list indices of the keys that type it as text: "017:018"
// for two keys, "029:000" for a single key, empty where nothing is registered. In these texts 000
// names no key: the grave accent key, index 0, is in no chord.
using PositionTexts = std::array<QString, 256>;

// The two key indices of a position text; an index below 1 in the text, and an empty text, give
// NoKey.
struct KeyPair {
    int first = NoKey;
    int second = NoKey;
    friend bool operator==(const KeyPair&, const KeyPair&) = default;
};
[[nodiscard]] KeyPair readPositionText(const QString& text);

// The static key model of the key practice window, built from scratch for every window object
// and read-only afterwards.
class KeyModel {
public:
    KeyModel();

    [[nodiscard]] const KeyIndexMap& keyIndexMap() const { return m_keyIndexMap; }
    // The hand map and chord table.
    [[nodiscard]] const ChordKeyboard& keyboard() const { return m_keyboard; }
    [[nodiscard]] const PositionTexts& twoKeyPositions() const { return m_twoKeyPositions; }
    [[nodiscard]] const PositionTexts& oneKeyPositions() const { return m_oneKeyPositions; }

    // The list index of a virtual key, -1 when it is not drawn (or not a code at all).
    [[nodiscard]] int keyIndex(int code) const;

private:
    void RegisterChord(
        int firstKey, int secondKey, Hand hand, QChar character, int shiftKey, bool numberChord);

    KeyIndexMap m_keyIndexMap {};
    ChordKeyboard m_keyboard;
    PositionTexts m_twoKeyPositions;
    PositionTexts m_oneKeyPositions;
};

} // namespace chords
