// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/keymodel.h"

namespace chords {

KeyPair readPositionText(const QString& text)
{
    auto index = [](QStringView digits) {
        const int value = digits.toInt();
        return value >= 1 ? value : NoKey;
    };
    return { index(QStringView(text).left(3)), index(QStringView(text).right(3)) };
}

KeyModel::KeyModel()
{
    m_keyIndexMap.fill(-1);
    // Ascending, so that the later Shift picture (51) wins.
    for (int index = 0; index < KeyCount; ++index)
        m_keyIndexMap[KeyCodeList[index]] = qint16(index);

    for (const ChordRegistration& entry : chordList())
        RegisterChord(entry.firstKey, entry.secondKey, entry.hand, QChar(entry.character),
            entry.shiftKey, entry.numberChord);
}

int KeyModel::keyIndex(int code) const
{
    if (code < 0 || code >= int(m_keyIndexMap.size()))
        return -1;
    return m_keyIndexMap[code];
}

// The chord table already holds the chord (ChordKeyboard); what is left is the position text that
// marks its keys. The hand, the Shift key and the number group describe the chord for the reader.
void KeyModel::RegisterChord(int firstKey, int secondKey, Hand /*hand*/, QChar character,
    int /*shiftKey*/, bool /*numberChord*/)
{
    auto listIndex = [this](int code) { return code == 0 ? 0 : int(m_keyIndexMap[code]); };
    const QString text = QStringLiteral("%1:%2")
                             .arg(listIndex(firstKey), 3, 10, QLatin1Char('0'))
                             .arg(listIndex(secondKey), 3, 10, QLatin1Char('0'));
    PositionTexts& positions
        = firstKey != 0 && secondKey != 0 ? m_twoKeyPositions : m_oneKeyPositions;
    positions[character.unicode()] = text;
}

} // namespace chords
