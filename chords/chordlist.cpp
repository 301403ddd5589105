// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/chordlist.h"

namespace chords {

namespace {

    // The values of HandMap.
    constexpr qint16 LeftHandValue = 1;
    // handOf compares only against LeftHandValue, so this value, 0 and any other value all read as
    // the right hand.
    constexpr qint16 RightHandValue = 3;

    // secondKey 0 puts the key in the table's cell [key][0]. The hand field is Left for every
    // single key, but ChordKeyboard takes a chord's hand from handOf(firstKey), not from this
    // field.
    constexpr ChordRegistration single(int key, char16_t character)
    {
        return { key, 0, Hand::Left, character, 0, false };
    }

    constexpr Hand L = Hand::Left;
    constexpr Hand R = Hand::Right;
    // Shift's virtual-key code, stored only in shiftKey, which no table reads.
    constexpr int Shift = 16;

    // Each letter key types its own lowercase letter whichever hand owns it; a hand types the
    // other hand's letters by chords of two of its own keys.
    constexpr std::array<ChordRegistration, 80> ChordList { {
        single('A', u'a'),
        single('B', u'b'),
        single('C', u'c'),
        single('D', u'd'),
        single('E', u'e'),
        single('F', u'f'),
        single('G', u'g'),
        single('H', u'h'),
        single('I', u'i'),
        single('J', u'j'),
        single('K', u'k'),
        single('L', u'l'),
        single('M', u'm'),
        single('N', u'n'),
        single('O', u'o'),
        single('P', u'p'),
        single('Q', u'q'),
        single('R', u'r'),
        single('S', u's'),
        single('T', u't'),
        single('U', u'u'),
        single('V', u'v'),
        single('W', u'w'),
        single('X', u'x'),
        single('Y', u'y'),
        single('Z', u'z'),
        single('0', u'0'),
        single('1', u'1'),
        single('2', u'2'),
        single('3', u'3'),
        single('4', u'4'),
        single('5', u'5'),
        single('6', u'6'),
        single('7', u'7'),
        single('8', u'8'),
        single('9', u'9'),
        // Left-hand chords: the right hand's letters.
        { 'W', 'E', L, u'm', 0, false },
        { 'R', 'E', L, u'i', 0, false },
        { 'S', 'D', L, u'l', 0, false },
        { 'D', 'F', L, u'y', 0, false },
        { 'C', 'X', L, u'h', 0, false },
        { 'C', 'V', L, u'j', 0, false },
        { 'F', 'E', L, u'u', 0, false },
        { 'D', 'V', L, u'n', 0, false },
        { 'W', 'R', L, u'p', 0, false },
        { 'S', 'F', L, u'k', 0, false },
        { 'V', 'X', L, u'o', 0, false },
        { 'F', 'G', L, u'.', 0, false },
        // Right-hand chords: the left hand's letters and a few symbols.
        { 'O', 'U', R, u'd', 0, false },
        { 'L', 'J', R, u'q', 0, false },
        { 'M', 190, R, u't', 0, false },
        { 'I', 'U', R, u'r', 0, false },
        { 'I', 'O', R, u'f', 0, false },
        { 'J', 'K', R, u'a', 0, false },
        { 'K', 'L', R, u'b', 0, false },
        { 'M', 188, R, u'g', 0, false },
        { 190, 188, R, u'v', 0, false },
        { 'I', 'J', R, u'e', 0, false },
        { 'J', 'O', R, u'z', 0, false },
        { 'M', 'K', R, u's', 0, false },
        { 'M', 'L', R, u'c', 0, false },
        { 'I', 'L', R, u'x', 0, false },
        { 'K', 190, R, u'w', 0, false },
        { 'Y', 'U', R, u'"', Shift, false },
        { 'M', 'N', R, u':', Shift, false },
        { 'O', 'P', R, u'!', Shift, false },
        { 'L', 186, R, u'?', Shift, false },
        // The number group.
        { '4', '3', L, u'6', 0, true },
        { '3', '2', L, u'7', 0, true },
        { '4', '2', L, u'8', 0, true },
        { '3', 'R', L, u'9', 0, true },
        { '2', 'R', L, u'0', 0, true },
        { '7', '8', R, u'1', 0, true },
        { '8', '9', R, u'2', 0, true },
        { '7', '9', R, u'3', 0, true },
        { '8', 'U', R, u'4', 0, true },
        { '9', 'U', R, u'5', 0, true },
        { '9', '0', R, u'.', 0, true },
        // Both keys are left-hand keys: the strokes fill the left-hand slots.
        { '1', '2', R, u'.', 0, true },
        { '9', 'I', R, u'%', Shift, true },
    } };

    // The 26 letters and ten digits at the head of ChordList. An entry added before the two-key
    // chords must raise this count, or the two spans below split in the wrong place.
    constexpr std::size_t SingleKeys = 36;

} // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const ChordRegistration> chordList() { return ChordList; }

std::span<const ChordRegistration> singleKeyRegistrations()
{
    return chordList().first(SingleKeys);
}

// The 44 entries after the single keys (80 - 36).
std::span<const ChordRegistration> twoKeyChords() { return chordList().subspan(SingleKeys); }

HandMap buildHandMap()
{
    HandMap map {};
    auto fill = [&map](int from, int to, qint16 hand) {
        for (int code = from; code <= to; ++code)
            map[code] = hand;
    };
    // The order matters: the wide right-hand range goes first, and the left-hand ranges then
    // overwrite parts of it. Codes below 48 (Tab, Enter, Shift) and above 192 stay 0, a key of
    // neither hand.
    fill(48, 192, RightHandValue);
    // '0' (48) is not in this range, so it stays right-handed.
    fill(49, 53, LeftHandValue); // 1..5
    fill(65, 71, LeftHandValue); // A..G
    fill(81, 88, LeftHandValue); // Q..X
    // 'U' (85) falls inside Q..X (81..88), so it is set back to the right hand after that fill;
    // 'Z' (90) lies outside it and is set alone.
    map['U'] = RightHandValue;
    map['Z'] = LeftHandValue;
    for (int code : { 186, 188, 190 })
        map[code] = RightHandValue;
    return map;
}

Hand handOf(const HandMap& map, int code)
{
    // Anything that is not exactly LeftHandValue is the right hand: 0, 3, or a code out of range
    // such as 300.
    return code >= 0 && code < int(map.size()) && map[code] == LeftHandValue ? Hand::Left
                                                                             : Hand::Right;
}

// make_unique value-initialises the 65536 cells to 0, so every cell that nothing sets reads as a
// null character; the table lives on the heap.
ChordTable::ChordTable()
    : m_cells(std::make_unique<std::array<char16_t, Codes * Codes>>())
{
}

// Both orders are written, so at(a, b) == at(b, a), and a single key k also fills [0][k]. Codes
// must be 0..255 here, since nothing checks them. A later set of the same pair replaces the
// earlier one.
void ChordTable::set(int firstKey, int secondKey, QChar character)
{
    (*m_cells)[secondKey * Codes + firstKey] = character.unicode();
    (*m_cells)[firstKey * Codes + secondKey] = character.unicode();
}

QChar ChordTable::at(int firstKey, int secondKey) const
{
    // A code out of range yields a null character, which ChordKeyboard::letter turns into empty
    // text.
    if (firstKey < 0 || firstKey >= Codes || secondKey < 0 || secondKey >= Codes)
        return {};
    // Row firstKey, column secondKey: ('J', 'K') reads cell 74 * 256 + 75 = 19019, which holds
    // 'a'.
    return QChar((*m_cells)[firstKey * Codes + secondKey]);
}

} // namespace chords
