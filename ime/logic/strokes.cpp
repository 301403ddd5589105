// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/logic/strokes.h"

#include "chords/chordkeyboard.h"
#include "chords/chordkeys.h"

#include <algorithm>
#include <set>

namespace ime {

// Each hand's two slots are looked up as one pair, and the left hand's letter comes first.
QString handLetters(const chords::ChordKeyboard& keyboard, const chords::ChordKeys& keys)
{
    const auto& left = keys.leftKeys();
    const auto& right = keys.rightKeys();
    return keyboard.letter(left[0], left[1]) + keyboard.letter(right[0], right[1]);
}

QString articleLetters(const chords::ChordKeyboard& keyboard, const chords::KeyList& keys)
{
    // A fresh ChordKeys is fed the keys in their order, so its own rule decides which keys of each
    // hand remain.
    chords::ChordKeys chord;
    for (int key : keys)
        (void)chord.press(key, keyboard.handOf(key));
    return handLetters(keyboard, chord);
}

// The key lists are gathered per hand, then returned as every left stroke, then every right
// stroke, then every left stroke joined with every right stroke. For example, 3 left and 4 right
// strokes give 3 + 4 + 12 = 19.
QList<chords::KeyList> tableStrokes(const chords::ChordKeyboard& keyboard)
{
    QList<chords::KeyList> hands[chords::Hands];
    for (int key = 1; key < 256; ++key)
        if (!keyboard.letter(key, 0).isEmpty())
            hands[size_t(keyboard.handOf(key))] << chords::KeyList { quint8(key) };
    std::set<std::pair<int, int>> pairs;
    for (const chords::ChordRegistration& entry : chords::twoKeyChords()) {
        // A chord and its reverse share one sorted pair, so each is listed once, lower code first,
        // under the hand of its first key.
        const auto pair = std::minmax(entry.firstKey, entry.secondKey);
        if (pairs.insert(pair).second)
            hands[size_t(keyboard.handOf(entry.firstKey))]
                << chords::KeyList { quint8(pair.first), quint8(pair.second) };
    }
    const QList<chords::KeyList>& left = hands[size_t(chords::Hand::Left)];
    const QList<chords::KeyList>& right = hands[size_t(chords::Hand::Right)];
    QList<chords::KeyList> strokes = left + right;
    for (const chords::KeyList& leftStroke : left)
        for (const chords::KeyList& rightStroke : right)
            strokes << leftStroke + rightStroke;
    return strokes;
}

QList<chords::KeyList> strokesForCode(const chords::ChordKeyboard& keyboard, const QString& code)
{
    QList<chords::KeyList> strokes;
    auto keysOf = [&keyboard](QChar letter, chords::Hand hand) {
        chords::KeyList keys;
        for (int key : keyboard.keysFor(letter, hand))
            if (key != 0)
                keys.append(quint8(key));
        return keys;
    };
    // The loop steps two letters at a time, so an empty code gives an empty list.
    for (qsizetype i = 0; i < code.size(); i += 2) {
        if (i + 1 == code.size()) {
            // The letter's own key, of whichever hand.
            for (chords::Hand hand : { chords::Hand::Left, chords::Hand::Right }) {
                const chords::KeyList keys = keysOf(code.at(i), hand);
                if (keys.size() == 1)
                    strokes << keys;
            }
            // If neither hand added a stroke for the last letter, the list is no longer than twice
            // the pairs done. For example, with "abc" at i = 2, one stroke means 2 ≤ 2, so the
            // whole result is empty.
            if (strokes.size() * 2 <= i)
                return {};
            break;
        }
        const chords::KeyList left = keysOf(code.at(i), chords::Hand::Left);
        const chords::KeyList right = keysOf(code.at(i + 1), chords::Hand::Right);
        // One letter that the wanted hand cannot type empties the whole result.
        if (left.isEmpty() || right.isEmpty())
            return {};
        strokes << left + right;
    }
    return strokes;
}

} // namespace ime
