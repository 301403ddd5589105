// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/keymode.h"
#include "platform/randomsource.h"

#include <QString>
#include <QStringList>

#include <optional>

// The rules by which practice items are made: from the letters of a practice text, in order or
// shuffled, or drawn at random.
namespace keypractice {

// Item counts are 16-bit: no text may give more items than this.
inline constexpr int MaxItems = 32767;

// The letters random items are drawn from: all 26 for both hands; for one hand the letters it
// types by chords (the left hand the right hand's letters, and the other way round).
[[nodiscard]] QStringView randomLetterSet(chords::KeyMode mode);

// The practice folder of a mode, below the program folder.
[[nodiscard]] QString practiceFolderName(chords::KeyMode mode);

// The lowercase letters a..z of a text, in their order; nothing else counts.
[[nodiscard]] QString practiceLetters(QStringView text);

// The items cut from `letters` in order: two letters each for both hands, the last letter left
// out when they are odd in number; one letter each for one hand.
[[nodiscard]] QStringList cutItems(QStringView letters, chords::KeyMode mode);

// Shuffles `letters` into a single cycle (Sattolo's variant of the Fisher-Yates shuffle): every
// letter moves, and following the moves from any position visits all of them.
void sattoloShuffle(QString& letters, platform::RandomSource& random);

// `count` items of letters drawn uniformly from the mode's letter set.
[[nodiscard]] QStringList randomItems(
    int count, chords::KeyMode mode, platform::RandomSource& random);

// The number a typed text begins with: blanks anywhere are skipped, reading stops at the first
// character that cannot continue a decimal number (with an optional exponent), and a text that
// begins with anything else gives 0. "12abc" gives 12, " 1 5" 15, "2e3" 2000.
[[nodiscard]] double leadingNumber(QStringView text);

// The number of random items asked for in `text`, rounded to the nearest integer (halves to the
// even one); nothing when it lies outside 5..10000.
[[nodiscard]] std::optional<int> wantedItemCount(QStringView text);

} // namespace keypractice
