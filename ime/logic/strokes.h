// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/keylist.h"

#include <QList>
#include <QString>

namespace chords {
class ChordKeyboard;
class ChordKeys;
}

namespace ime {

// What the hands' slots of a stroke type: the letter of each hand's two keys
// (chords::ChordKeyboard), the left hand's first.
[[nodiscard]] QString handLetters(
    const chords::ChordKeyboard& keyboard, const chords::ChordKeys& keys);

// What a stroke types in the article window: its keys gathered as that window gathers them
// (chords::ChordKeys: each hand's first key and its latest other one), then the letter of each
// hand's two keys (chords::ChordKeyboard), the left hand's first. Taken at the first key-up.
[[nodiscard]] QString articleLetters(
    const chords::ChordKeyboard& keyboard, const chords::KeyList& keys);

// Every stroke that the chord table types: each key that types alone, each two-key chord of
// either hand, and for the two hands together every stroke of the left hand with every stroke of
// the right hand (the left hand's keys struck first).
[[nodiscard]] QList<chords::KeyList> tableStrokes(const chords::ChordKeyboard& keyboard);

// The strokes that type a code of letters, two letters a stroke: the first with the left hand,
// the second with the right; an odd last letter alone by its own key. Empty when a letter cannot
// be typed so.
[[nodiscard]] QList<chords::KeyList> strokesForCode(
    const chords::ChordKeyboard& keyboard, const QString& code);

} // namespace ime
