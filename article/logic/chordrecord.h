// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "article/logic/kindchoice.h"
#include "chords/chordkeyboard.h"
#include "chords/chordkeys.h"
#include "record/records.h"

#include <QString>

namespace article {

// A chord of the article window as it happened: the piece on show with its hint, the input code
// before the chord and after it (as the chord left it, before the window dropped a lone letter or
// cleared a typed piece), the letters each hand's slots typed, and whether it typed the piece.
struct JudgedChord {
    QString piece;
    QString hint;
    QString codeBefore;
    QString codeAfter;
    QString leftLetter;
    QString rightLetter;
    bool pieceTyped = false;
};

// The stroke the practice record keeps of a chord: expected is the piece and its hint ("中 |vs|"),
// typed the input code after the chord, of which the record stores only what the chord changed
// (StoredStroke::codeKept). It is right when it typed the piece, or added to the input code and the
// window kept a code that begins one of the piece's codes (articleStrokeRight). Each hand
// was to type the letter of the stroke the chord was heading for (articleHeading), and the
// stroke's quality as a chord is measured against that stroke.
[[nodiscard]] record::StoredStroke articleStroke(
    const JudgedChord& chord, const chords::ChordKeys& keys, const chords::ChordKeyboard& keyboard);

} // namespace article
