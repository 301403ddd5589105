#pragma once

#include "article/logic/kindchoice.h"
#include "chords/chordkeyboard.h"
#include "chords/chordkeys.h"
#include "record/records.h"

#include <QString>

namespace article {

// A chord of the article window as it happened: the piece on show with its hint, the input code
// before and after the chord, the letters each hand's slots typed, and whether it typed the piece.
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
// typed the input code after the chord; it is right when it typed the piece or the input code
// still begins one of the piece's codes. Each hand was to type the next letter of the code that
// the chord was heading for (of the codes that the input so far begins, the one whose next stroke
// is nearest to the keys struck); when it begins none, no letter was to be typed. The stroke's
// quality as a chord is measured against that code's stroke.
[[nodiscard]] record::Stroke articleStroke(
    const JudgedChord& chord, const chords::ChordKeys& keys, const chords::ChordKeyboard& keyboard);

} // namespace article
