// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/hand.h"

#include <QList>
#include <QString>

#include <array>
#include <map>

namespace chords {
class ChordKeyboard;
}

namespace ime {

// One two-key chord as the chart lists it: its keys as the learner reads them ("W+E") and what
// it types.
struct ChartChord {
    QString keys;
    QString typed;
};

// The chord table as a chart to keep open beside another program: by hand, the chords of that
// hand, in the chord list's order; and the hand of every key the table uses (what a key types
// alone is its own legend).
struct ChordChart {
    std::array<QList<ChartChord>, chords::Hands> chords;
    std::map<int, chords::Hand> keys;
};
[[nodiscard]] ChordChart chordChart(const chords::ChordKeyboard& keyboard);

} // namespace ime
