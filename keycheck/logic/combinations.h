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
// (twoHandStrokes); the full check's hold those and every stroke of a letter chord on each hand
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

// Two-hand strokes of four keys: a chord of the left hand's keys, then one of the right hand's.
// Only chords whose two keys lie under the hand they are listed for take part (1+2, a right-hand
// chord of two left-hand keys, cannot pair with a left-hand chord). Ordered by the left chord,
// then the right chord, in chord-list order.
//
// Every left chord with every right chord would be 17 x 26 = 442 holds, far more than a learner
// holds one after another. A keyboard loses a key for a particular set of keys held together;
// the chords check the keys of each hand together, so the strokes need to hold every key of the
// left hand together with every key of the right hand, and every chord once. Each side's chords
// are cut into a small set that between them holds every key of the side (the cover); every
// cover chord of the left pairs with every cover chord of the right, which holds every pair of
// keys across the hands (7 x 9 = 63 strokes), and the chords outside the covers pair up with each
// other, the shorter list going round again (17 more). With the 44 chords, 124 holds.
[[nodiscard]] QList<chords::KeyList> twoHandStrokes(
    std::span<const chords::ChordRegistration> list, const chords::HandMap& handMap);

// The strokes a learner strikes with a chord on both hands: every chord of the left hand that
// types a letter with every such chord of the right hand (11 x 15 = 165 with the chord list), in
// the order of twoHandStrokes. A keyboard that loses one particular set of four keys loses the
// stroke of those keys, and nothing short of asking for that stroke shows it.
[[nodiscard]] QList<chords::KeyList> letterStrokes(
    std::span<const chords::ChordRegistration> list, const chords::HandMap& handMap);

// twoHandStrokes and letterStrokes together, each stroke once, in the same order: the full check
// asks all that the quick one does.
[[nodiscard]] QList<chords::KeyList> fullStrokes(
    std::span<const chords::ChordRegistration> list, const chords::HandMap& handMap);

// About how many seconds a learner takes to hold the combinations from `from` on: reading the
// keys, finding them and letting go take a second, and each key half a second more.
[[nodiscard]] int estimatedSeconds(const QList<chords::KeyList>& combinations, qsizetype from = 0);

} // namespace keycheck
