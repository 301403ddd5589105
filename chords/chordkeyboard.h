// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/chordlist.h"

#include <QString>

#include <array>

namespace chords {

// What the keys of a practice window type: the hand of every key (HandMap) and the character of
// every single key and two-key chord of the chord list (ChordTable). Both practice windows build
// their own from the same list; the article window adds keys of its own.
class ChordKeyboard {
public:
    ChordKeyboard();
    // The article window's: the comma and the full stop also type themselves alone there (and
    // nothing in key practice). The input method's schemas are made from this one.
    [[nodiscard]] static ChordKeyboard withPunctuationKeys();

    // A key that types `character` alone in this window only.
    void addSingleKey(int key, QChar character);

    // The hand whose slots the key fills.
    [[nodiscard]] Hand handOf(int code) const { return chords::handOf(m_handMap, code); }
    // Whether the key is one of a hand's: a key of neither (Tab, Enter, Shift) fills the right
    // hand's slots but lies under no hand of its own.
    [[nodiscard]] bool isHandKey(int code) const
    {
        return code >= 0 && code < int(m_handMap.size()) && m_handMap[size_t(code)] != 0;
    }
    // What a hand's two slots type, in either order; empty text for a cell that nothing set.
    [[nodiscard]] QString letter(int first, int second) const;

    // The keys with which one hand types `character`: its own key, or the chord of two of its
    // keys; 0 for none (a character that hand cannot type). Characters below 128 only.
    using HandKeys = std::array<quint8, 2>;
    [[nodiscard]] HandKeys keysFor(QChar character, Hand hand) const
    {
        return character.unicode() < 128 ? m_keysFor[size_t(hand)][character.unicode()]
                                         : HandKeys {};
    }

    [[nodiscard]] const HandMap& handMap() const { return m_handMap; }
    [[nodiscard]] const ChordTable& chordTable() const { return m_chordTable; }

private:
    HandMap m_handMap;
    ChordTable m_chordTable;
    // By hand and character.
    std::array<std::array<HandKeys, 128>, Hands> m_keysFor {};
};

} // namespace chords
