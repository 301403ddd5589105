#pragma once

#include "chords/chordlist.h"
#include "chords/keylist.h"

#include <QList>

#include <span>

namespace keycheck {

// Every combination is a chords::KeyList, its keys in the order the learner reads them.

// Everything the keyboard check asks the learner to hold, in order: the two-key chords of the left
// hand, those of the right hand (both in the order of the chord list), then the two-hand strokes.
[[nodiscard]] QList<chords::KeyList> checkCombinations();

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

} // namespace keycheck
