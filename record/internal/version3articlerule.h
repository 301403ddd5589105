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

// The rule by which the article strokes of version 2 are brought up to version 3
// (record/internal/version3.cpp): whether a chord went right, and which letter each hand was to
// type, as the article window judged its chords when version 3 was made. It is a frozen copy: it
// must never change with the article window's rule (article/logic/articleletters.h), or the same
// old record would come out differently from one program version to the next.
namespace record::version3 {

// The codes of a piece's hint: "|k|kh|" gives k and kh.
[[nodiscard]] QStringList hintCodes(QStringView hint);

// A chord of the article window: the piece's codes, the input code before it and after it, and
// whether it typed the piece.
struct ChordCodes {
    QStringList codes;
    QString before;
    QString after;
    bool pieceTyped = false;
};

// Right: the chord typed the piece, or it added to the input code and the window kept the code,
// which begins one of the piece's codes. A lone letter that the window drops at once and a chord
// that adds nothing are wrong.
[[nodiscard]] bool articleStrokeRight(const ChordCodes& chord);

// The letters each hand was to type, null for none, as records of version 2 counted them: the
// next two letters of a code of the piece, left hand then right, of which the stroke nearest to
// the keys struck is the one meant; every chord, Esc, Enter and Backspace too, is a stroke to
// measure.
struct ArticleHeading {
    QChar left;
    QChar right;
    chords::StrokeQuality quality;
};
[[nodiscard]] ArticleHeading articleHeading(const ChordCodes& chord, const chords::KeyList& struck,
    bool right, const chords::ChordKeyboard& keyboard);

// The letters of the heading into the stroke, each hand with the letter its slots typed, and the
// quality.
void addArticleLetters(StoredStroke& stroke, const ArticleHeading& heading,
    const QString& leftTyped, const QString& rightTyped, const chords::ChordKeyboard& keyboard);

// The characters that the input code after a chord shares with the code before, from the start.
[[nodiscard]] qsizetype keptCode(QStringView before, QStringView after);

} // namespace record::version3
