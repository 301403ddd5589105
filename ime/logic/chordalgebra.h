// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/result.h"

#include <QString>
#include <QStringList>

namespace chords {
class ChordKeyboard;
}

namespace ime {

// What Rime's chord_composer needs to type the article window's letters: the keys of a chord and
// the rules that turn a chord into letters, made from the chord table.
//
// chord_composer writes a finished chord (every key up) as its keys in the order of `alphabet`:
// the left hand's keys, then the right hand's, then Space, so that each hand's part can be found
// by its place. The algebra rules then run one after another, each on the output of the one
// before: a two-key chord, when it is its hand's whole part, becomes a placeholder (its letter in
// upper case, or the full-width form of a digit or symbol) that no later rule can take for a key;
// what is left of a hand as two or more raw keys is a pair not in the table, or three keys, and
// that hand types nothing; a last transliteration turns the placeholders into their characters.
// A single key needs no rule: every key of the table types itself alone (the semicolon key alone
// is Rime's ordinary punctuation; it types nothing in the article window).
struct ChordAlgebra {
    QString alphabet;
    QStringList rules;
};

// `withShift`: Shift is a chord key too and turns the stroke's letters to upper case (the English
// schema). A table that a single key types something other than itself in cannot be written as
// these rules: the failure then says why.
[[nodiscard]] platform::Result<ChordAlgebra> chordAlgebra(
    const chords::ChordKeyboard& keyboard, bool withShift);

} // namespace ime
