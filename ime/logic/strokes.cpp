// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/logic/strokes.h"

#include "chords/chordkeyboard.h"
#include "chords/chordkeys.h"

#include <algorithm>
#include <set>

namespace ime {

QString handLetters(const chords::ChordKeyboard& keyboard, const chords::ChordKeys& keys)
{
    const auto& left = keys.leftKeys();
    const auto& right = keys.rightKeys();
    return keyboard.letter(left[0], left[1]) + keyboard.letter(right[0], right[1]);
}

QString articleLetters(const chords::ChordKeyboard& keyboard, const Stroke& keys)
{
    chords::ChordKeys chord;
    for (int key : keys)
        (void)chord.press(key, keyboard.handOf(key));
    return handLetters(keyboard, chord);
}

QList<Stroke> tableStrokes(const chords::ChordKeyboard& keyboard)
{
    QList<Stroke> hands[chords::Hands];
    for (int key = 1; key < 256; ++key)
        if (!keyboard.letter(key, 0).isEmpty())
            hands[size_t(keyboard.handOf(key))] << Stroke { key };
    std::set<std::pair<int, int>> pairs;
    for (const chords::ChordRegistration& entry : chords::twoKeyChords()) {
        const auto pair = std::minmax(entry.firstKey, entry.secondKey);
        if (pairs.insert(pair).second)
            hands[size_t(keyboard.handOf(entry.firstKey))] << Stroke { pair.first, pair.second };
    }
    const QList<Stroke>& left = hands[size_t(chords::Hand::Left)];
    const QList<Stroke>& right = hands[size_t(chords::Hand::Right)];
    QList<Stroke> strokes = left + right;
    for (const Stroke& leftStroke : left)
        for (const Stroke& rightStroke : right)
            strokes << leftStroke + rightStroke;
    return strokes;
}

QList<Stroke> strokesForCode(const chords::ChordKeyboard& keyboard, const QString& code)
{
    QList<Stroke> strokes;
    auto keysOf = [&keyboard](QChar letter, chords::Hand hand) {
        Stroke keys;
        for (int key : keyboard.keysFor(letter, hand))
            if (key != 0)
                keys << key;
        return keys;
    };
    for (qsizetype i = 0; i < code.size(); i += 2) {
        if (i + 1 == code.size()) {
            // The letter's own key, of whichever hand.
            for (chords::Hand hand : { chords::Hand::Left, chords::Hand::Right }) {
                const Stroke keys = keysOf(code.at(i), hand);
                if (keys.size() == 1)
                    strokes << keys;
            }
            if (strokes.size() * 2 <= i)
                return {};
            break;
        }
        const Stroke left = keysOf(code.at(i), chords::Hand::Left);
        const Stroke right = keysOf(code.at(i + 1), chords::Hand::Right);
        if (left.isEmpty() || right.isEmpty())
            return {};
        strokes << left + right;
    }
    return strokes;
}

} // namespace ime
