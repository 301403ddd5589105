// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/chordkeyboard.h"
#include "chords/keylist.h"
#include "chords/strokequality.h"
#include "record/records.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

// What the practice record keeps of a chord of the article window: whether it went right, and
// which letter each hand was to type. The article run records its chords by it. (The record brings
// the article strokes of version 2 up to date by a copy of its own, frozen as this rule was then:
// record/internal/version3articlerule.h.)
namespace article {

// The codes of a piece's hint: "|k|kh|" gives k and kh.
[[nodiscard]] QStringList hintCodes(QStringView hint);

// A chord of the article window: the piece's codes, the input code before it and after it (as
// the chord left it, before the window dropped a lone letter or cleared a typed piece), and
// whether it typed the piece.
struct ChordCodes {
    QStringList codes;
    QString before;
    QString after;
    bool pieceTyped = false;
};

// Right: the chord typed the piece, or it added to the input code and the window kept the code,
// which begins one of the piece's codes. A lone letter that the window drops at once (F+E alone
// on a shuangpin piece) and a chord that adds nothing (Esc, Enter, Backspace) are wrong.
[[nodiscard]] bool articleStrokeRight(const ChordCodes& chord);

// The letters each hand was to type, null for none, and how the chord went against the strokes
// that would have gone on with a code of the piece: the next two letters, left hand then right;
// where the window keeps one letter alone (the code's last letter, or a letter after others), the
// next letter by either hand alone, so that a capital struck with the right hand's own key is a
// whole stroke. Of these the nearest to the keys struck is the one meant. A chord with Esc, Enter
// or Backspace edits the input code: no letter was to be typed, and it is no stroke to measure.
struct ArticleHeading {
    QChar left;
    QChar right;
    chords::StrokeQuality quality;
};
[[nodiscard]] ArticleHeading articleHeading(const ChordCodes& chord, const chords::KeyList& struck,
    bool right, const chords::ChordKeyboard& keyboard);

// The letters of the heading into the stroke, each hand with the letter its slots typed
// (`leftTyped`, `rightTyped`: the first letter of the hand's text, or none), and the quality.
void addArticleLetters(record::StoredStroke& stroke, const ArticleHeading& heading,
    const QString& leftTyped, const QString& rightTyped, const chords::ChordKeyboard& keyboard);

// The characters that the input code after a chord shares with the code before, from the start:
// what the record does not store again.
[[nodiscard]] qsizetype keptCode(QStringView before, QStringView after);

} // namespace article
