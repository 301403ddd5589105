// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/chordlist.h"
#include "chords/keylist.h"
#include "record/vocabulary.h"

#include <QList>

#include <span>

namespace keycheck {

// Every combination is a chords::KeyList, its keys in the order the learner reads them.

// What the two kinds of check ask the learner to hold, in order: the two-key chords of the left
// hand, those of the right hand (both in the order of the chord list), then the two-hand strokes.
// The quick check's strokes hold every key of the left hand with every key of the right hand
// (twoHandStrokes); the full check's hold those and every two-hand stroke of key practice
// (fullStrokes).
struct CheckLists {
    QList<chords::KeyList> quick;
    QList<chords::KeyList> full;
    [[nodiscard]] const QList<chords::KeyList>& of(record::CheckKind kind) const
    {
        return kind == record::CheckKind::Full ? full : quick;
    }
};
[[nodiscard]] CheckLists checkLists();

// The two-key chords listed for `hand`, first key first.
[[nodiscard]] QList<chords::KeyList> handChords(
    std::span<const chords::ChordRegistration> list, chords::Hand hand);

// The functions below take the whole chord list, its single keys (secondKey 0) with the chords.
// The keys of a hand are the keys the hand map gives it that type a letter alone or belong to a
// two-key chord of the list. A two-hand stroke holds keys of both hands, the left hand's first:
// on each hand a chord whose two keys lie under the hand it is listed for (1+2, a right-hand
// chord of two left-hand keys, is none), or a single key. Strokes are ordered by the left hand's
// part, then the right hand's: chords in chord-list order before single keys by key code.

// The quick check's two-hand strokes: every key of the left hand held with every key of the
// right hand, and every chord at least once.
//
// Every left chord with every right chord would be 17 x 26 = 442 holds, far more than a learner
// holds one after another. A keyboard loses a key for a particular set of keys held together;
// the chords check the keys of each hand together, so the strokes need to hold every key of the
// left hand together with every key of the right hand, and every chord once. Each side's chords
// are cut into a small set that between them holds every key of the side's chords (the cover);
// the keys of a side in none of its chords (Q, T, A, Z, B and 1 on the left, H on the right) are
// held alone. Every cover chord or lone key of the left pairs with every one of the right, which
// holds every pair of keys across the hands (13 x 10 = 130 strokes), and the chords outside the
// covers pair up with each other, the shorter list going round again (17 more). With the 44
// chords, 191 holds.
[[nodiscard]] QList<chords::KeyList> twoHandStrokes(
    std::span<const chords::ChordRegistration> list, const chords::HandMap& handMap);

// Every two-hand stroke of key practice: each letter the left hand types, by its key or a chord,
// with each the right hand types (26 x 26 = 676 with the chord list). A keyboard that loses one
// particular set of keys loses the stroke of those keys (T while K and . are held: tw), and
// nothing short of asking for that stroke shows it.
[[nodiscard]] QList<chords::KeyList> practiceStrokes(
    std::span<const chords::ChordRegistration> list, const chords::HandMap& handMap);

// twoHandStrokes and practiceStrokes together, each stroke once, in the same order: the full
// check asks all that the quick one does.
[[nodiscard]] QList<chords::KeyList> fullStrokes(
    std::span<const chords::ChordRegistration> list, const chords::HandMap& handMap);

// About how many seconds a learner takes to hold the combinations from `from` on: reading the
// keys, finding them and letting go take a second, and each key half a second more.
[[nodiscard]] int estimatedSeconds(const QList<chords::KeyList>& combinations, qsizetype from = 0);

} // namespace keycheck
