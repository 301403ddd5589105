// SPDX-License-Identifier: GPL-3.0-or-later
#include "article/logic/chordrecord.h"

#include "article/logic/articleletters.h"

namespace article {

// Builds the record of one chord, and its heading, from the judged chord plus the key timings that
// ChordKeys measured.
record::StoredStroke articleStroke(
    const JudgedChord& chord, const chords::ChordKeys& keys, const chords::ChordKeyboard& keyboard)
{
    // The hint's codes with the input code before and after the chord, given alike to the
    // rightness test and to the heading.
    const ChordCodes judged { hintCodes(chord.hint), chord.codeBefore, chord.codeAfter,
        chord.pieceTyped };
    record::StoredStroke stroke;
    stroke.expected = chord.piece + u' ' + chord.hint;
    stroke.typed = chord.codeAfter;
    stroke.codeKept = int(keptCode(chord.codeBefore, chord.codeAfter));
    stroke.right = articleStrokeRight(judged);
    stroke.spreadMs = keys.spreadMs();
    // Counts the piece's characters only for a chord that typed it; any other chord counts 0.
    stroke.itemsDone = chord.pieceTyped ? int(chord.piece.size()) : 0;
    stroke.keys = keys.struckKeys();
    ArticleHeading heading = articleHeading(judged, keys.struckKeys(), stroke.right, keyboard);
    // The heading's quality takes the chord's spread and overlap before the heading goes to
    // addArticleLetters.
    heading.quality.spreadMs = stroke.spreadMs;
    heading.quality.overlap = keys.overlapped();
    addArticleLetters(stroke, heading, chord.leftLetter, chord.rightLetter, keyboard);
    return stroke;
}

} // namespace article
