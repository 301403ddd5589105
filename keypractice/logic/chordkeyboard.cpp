/*
 * Maps key pairs to characters: construction fills the chord table from chordList(), and a single
 * key is stored under second key 0. letter() reads a pair back.
 */
#include "keypractice/logic/chordkeyboard.h"

namespace keypractice {

ChordKeyboard::ChordKeyboard()
    : m_handMap(buildHandMap())
{
    for (const ChordRegistration& entry : chordList())
        m_chordTable.set(entry.firstKey, entry.secondKey, QChar(entry.character));
}

void ChordKeyboard::addSingleKey(int key, QChar character) { m_chordTable.set(key, 0, character); }

bool ChordKeyboard::isLeftHandKey(int code) const
{
    // Codes outside the hand map, negative ones included, never count as left-hand keys.
    return code >= 0 && code < int(m_handMap.size()) && m_handMap[code] == LeftHandKey;
}

QString ChordKeyboard::letter(int first, int second) const
{
    const QChar character = m_chordTable.at(first, second);
    // A pair with no character stored gives an empty string.
    return character.isNull() ? QString() : QString(character);
}

} // namespace keypractice
