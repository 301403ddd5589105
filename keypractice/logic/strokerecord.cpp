// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/strokerecord.h"

namespace keypractice {

// With no letter shown on either hand there is no item on show, so no stroke can strike it.
bool strikesItem(const ShownLetters& shown, const ShownLetters& typed)
{
    if (shown.left.isNull() && shown.right.isNull())
        return false;
    // A hand with no letter is not compared: shown {a, none} and typed {a, k} strike the item.
    return (shown.left.isNull() || typed.left == shown.left)
        && (shown.right.isNull() || typed.right == shown.right);
}

record::StoredStroke keyStroke(const JudgedStroke& judged, const chords::ChordKeys& chord,
    const chords::StrokeQuality& quality, const chords::ChordKeyboard& keyboard)
{
    record::StoredStroke stroke;
    stroke.right = judged.right;
    stroke.reactionMs = judged.reactionMs;
    stroke.spreadMs = chord.spreadMs();
    // A right stroke finishes the one item on show; a wrong one finishes none.
    stroke.itemsDone = judged.right ? 1 : 0;
    stroke.keys = chord.struckKeys();
    auto hand = [&](chords::Hand side, QChar expected, QChar typed) {
        stroke.letters.append({ side, expected, typed, keyboard.keysFor(expected, side) });
    };
    // Only the hands the mode practises get a letter entry: RightHand mode leaves out the left
    // hand, and LeftHand mode leaves out the right.
    if (judged.hands != chords::KeyMode::RightHand)
        hand(chords::Hand::Left, judged.shown.left, judged.typed.left);
    if (judged.hands != chords::KeyMode::LeftHand)
        hand(chords::Hand::Right, judged.shown.right, judged.typed.right);
    record::addQuality(stroke, quality, keyboard);
    return stroke;
}

record::StoredStroke missedStroke(
    const QString& item, chords::KeyMode hands, const chords::ChordKeyboard& keyboard)
{
    record::StoredStroke stroke;
    stroke.missed = true;
    for (qsizetype i = 0; i < item.size(); ++i) {
        // With both hands, the item's first letter goes to the left hand and any later letter to
        // the right, so "ak" gives a to the left hand and k to the right; a one-hand mode gives
        // every letter to that hand.
        const bool left
            = hands == chords::KeyMode::BothHands ? i == 0 : hands == chords::KeyMode::LeftHand;
        const chords::Hand side = left ? chords::Hand::Left : chords::Hand::Right;
        stroke.letters.append({ side, item[i], {}, keyboard.keysFor(item[i], side) });
    }
    return stroke;
}

} // namespace keypractice
