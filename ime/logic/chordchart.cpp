// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/logic/chordchart.h"

#include "chords/chordkeyboard.h"
#include "platform/virtualkeys.h"

#include <algorithm>
#include <set>

namespace ime {

ChordChart chordChart(const chords::ChordKeyboard& keyboard)
{
    ChordChart chart;
    // Every virtual-key code from 1 to 255 that types something alone is recorded with its hand.
    for (int key = 1; key < 256; ++key)
        if (!keyboard.letter(key, 0).isEmpty())
            chart.keys[key] = keyboard.handOf(key);
    std::set<std::pair<int, int>> listed;
    for (const chords::ChordRegistration& entry : chords::twoKeyChords()) {
        // Both keys of a chord are recorded even when a key types nothing alone.
        for (int key : { entry.firstKey, entry.secondKey })
            chart.keys[key] = keyboard.handOf(key);
        // minmax makes W+E and E+W one pair, so only the first listed order appears. The chord is
        // filed under its first key's hand.
        if (!listed.insert(std::minmax(entry.firstKey, entry.secondKey)).second)
            continue;
        chart.chords[size_t(keyboard.handOf(entry.firstKey))] << ChartChord {
            platform::vk::keyName(entry.firstKey) + u'+' + platform::vk::keyName(entry.secondKey),
            keyboard.letter(entry.firstKey, entry.secondKey)
        };
    }
    return chart;
}

} // namespace ime
