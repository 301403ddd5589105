// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/hand.h"

#include <QChar>
#include <QtGlobal>

#include <array>
#include <memory>
#include <span>

namespace chords {

// One entry of the chord list: a single key (secondKey 0) or two keys of one hand struck together,
// and the character they type. Key codes are virtual-key codes. hand, shiftKey and numberChord
// describe the chord for the reader; no table keeps them.
struct ChordRegistration {
    int firstKey = 0;
    int secondKey = 0;
    Hand hand = Hand::Left; // the hand it is listed under
    char16_t character = 0;
    int shiftKey = 0; // 16 where the symbol is typed with Shift
    bool numberChord = false;
};

// The whole chord list in registration order: the 26 letter keys and the ten digit keys alone,
// then the two-key chords. Both practice windows build their tables from it.
[[nodiscard]] std::span<const ChordRegistration> chordList();
// Its two parts: the single keys, and the two-key chords that follow them.
[[nodiscard]] std::span<const ChordRegistration> singleKeyRegistrations();
[[nodiscard]] std::span<const ChordRegistration> twoKeyChords();

// Virtual-key code to hand value, as the design gives it: 1 for a key of the left hand, 3 for one
// of the right hand, 0 for a key of neither (which counts as the right hand's).
using HandMap = std::array<qint16, 256>;
[[nodiscard]] HandMap buildHandMap();
// The hand whose slots a key fills.
[[nodiscard]] Hand handOf(const HandMap& map, int code);

// The character that one key, or two keys of one hand, type: 256 x 256 cells indexed by two
// virtual-key codes (0 for no key), kept symmetric. A single key k is the cell [k][0]. A cell that
// nothing set holds a null character, which equals no letter, digit or symbol.
class ChordTable {
public:
    ChordTable();

    void set(int firstKey, int secondKey, QChar character);
    [[nodiscard]] QChar at(int firstKey, int secondKey) const;

private:
    static constexpr int Codes = 256;
    std::unique_ptr<std::array<char16_t, Codes * Codes>> m_cells;
};

} // namespace chords
