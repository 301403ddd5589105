// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/chordkeyboard.h"

#include "platform/virtualkeys.h"

namespace chords {

ChordKeyboard::ChordKeyboard()
    : m_handMap(buildHandMap())
{
    for (const ChordRegistration& entry : chordList()) {
        m_chordTable.set(entry.firstKey, entry.secondKey, QChar(entry.character));
        // The hand of a chord is that of its keys, whatever hand it is listed under.
        HandKeys& keys = m_keysFor[size_t(handOf(entry.firstKey))][entry.character & 0x7F];
        if (entry.character < 128 && keys[0] == 0)
            keys = { quint8(entry.firstKey), quint8(entry.secondKey) };
    }
}

ChordKeyboard ChordKeyboard::withPunctuationKeys()
{
    ChordKeyboard keyboard;
    keyboard.addSingleKey(platform::vk::Comma, QChar(u','));
    keyboard.addSingleKey(platform::vk::FullStop, QChar(u'.'));
    return keyboard;
}

void ChordKeyboard::addSingleKey(int key, QChar character) { m_chordTable.set(key, 0, character); }

namespace {

    // The letter keys as they stand on the keyboard, row by row.
    constexpr QStringView KeyboardOrder = u"qwertyuiopasdfghjklzxcvbnm";

} // namespace

QString ChordKeyboard::lettersByChord(Hand hand) const
{
    QString letters;
    for (QChar letter : KeyboardOrder) {
        if (keysFor(letter, hand)[1] != 0)
            letters += letter;
    }
    return letters;
}

QString ChordKeyboard::lettersAlone(Hand hand) const
{
    QString letters;
    for (QChar letter : KeyboardOrder) {
        const HandKeys keys = keysFor(letter, hand);
        if (keys[0] != 0 && keys[1] == 0)
            letters += letter;
    }
    return letters;
}

QString ChordKeyboard::letter(int first, int second) const
{
    const QChar character = m_chordTable.at(first, second);
    return character.isNull() ? QString() : QString(character);
}

} // namespace chords
