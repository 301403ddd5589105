// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/keymode.h"
#include "record/records.h"

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <span>

namespace record {

using HandLetters = QVarLengthArray<HandLetter, 2>;

// The letters of a stroke as the record stores them beside it, so that what the stroke added to
// the summaries can be taken out again (a run deleted, a wait found): four characters a hand, its
// hand ('L' or 'R'), the letter expected and the letter typed ('-' for none), and how the hand
// went as a chord ('0' cleanly, '1' a key left out, '2' a key too many, '3' both). "Lmm0Rab1".
[[nodiscard]] QString lettersText(std::span<const HandLetter> letters);
// The letters of a stored text, without their keys; a text that is not one gives none.
[[nodiscard]] HandLetters lettersFromText(QStringView text);

// The letters of a key practice stroke that the record wrote before it kept them beside each
// stroke: from its expected and typed texts ("ab", "a-") for the hands practised, each hand marked
// where a key of `missingKeys` or `extraKeys` ("K", "J+L") is one of its own.
[[nodiscard]] HandLetters keyStrokeLetters(QStringView expected, QStringView typed,
    chords::KeyMode hands, QStringView missingKeys, QStringView extraKeys);

// The keys that a text of key names names ("W+E+Space"), in its order; names it does not know are
// left out.
[[nodiscard]] chords::KeyList keysFromText(QStringView text);

} // namespace record
