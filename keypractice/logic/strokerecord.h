// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/chordkeyboard.h"
#include "chords/chordkeys.h"
#include "chords/keymode.h"
#include "chords/strokequality.h"
#include "record/records.h"

#include <QChar>
#include <QString>

namespace keypractice {

// The letters of the item on show, per hand as the caption shows them: a null letter for a hand
// with nothing to type (the other hand's practice, or an item already struck right).
struct ShownLetters {
    QChar left;
    QChar right;
};

// Whether a stroke that typed `typed` strikes the item on show: there is one, and each hand with a
// letter to type typed it (a hand with none is not looked at).
[[nodiscard]] bool strikesItem(const ShownLetters& shown, const ShownLetters& typed);

// A chord of the key practice window as it was judged: the letters shown and the letters each
// hand's slots typed, whether it was right, and the time from the item's appearance.
struct JudgedStroke {
    chords::KeyMode hands = chords::KeyMode::BothHands;
    ShownLetters shown;
    ShownLetters typed;
    bool right = false;
    qint64 reactionMs = -1;
};

// The stroke the practice record keeps of a judged chord: per hand practised the letter shown,
// the letter struck and the keys that type the letter shown, with the keys struck, their spread
// and how the stroke went as a chord (`quality`). The record writes the letters as texts without
// the caption's spacing, a '-' for a hand that struck nothing.
[[nodiscard]] record::StoredStroke keyStroke(const JudgedStroke& judged,
    const chords::ChordKeys& chord, const chords::StrokeQuality& quality,
    const chords::ChordKeyboard& keyboard);

// A fixed-speed item whose time ran out with no stroke: the letters it was to type.
[[nodiscard]] record::StoredStroke missedStroke(
    const QString& item, chords::KeyMode hands, const chords::ChordKeyboard& keyboard);

} // namespace keypractice
