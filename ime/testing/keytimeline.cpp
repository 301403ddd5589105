// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/testing/keytimeline.h"

#include <algorithm>
#include <map>

namespace ime::testing {

// The list is built stroke by stroke with times that overlap, then sorted once at the end. For
// example, take overlap 20 and the strokes A+B then C+D: A goes down at 0 and B at 10, then A
// comes up at 70. C goes down at 80 and D at 90, then B comes up at 100. C comes up at 150 and D
// at 180.
QList<TimedKey> rolledStrokes(const QList<chords::KeyList>& strokes, quint64 overlapMs)
{
    QList<TimedKey> events;
    // By key still down from the stroke before: when it comes up.
    std::map<int, quint64> lingering;
    quint64 next = 0; // when the next stroke's first key may go down
    for (const chords::KeyList& keys : strokes) {
        quint64 at = next;
        quint64 lastDown = at;
        for (int key : keys) {
            const auto held = lingering.find(key);
            if (held != lingering.end())
                at = std::max(at, held->second + RestrikeMs);
            events << TimedKey { at, key, true };
            lastDown = at;
            at += PressGapMs;
        }
        // These releases are appended after this stroke's key-downs. With overlap 0 they tie with
        // the first key-down, and the stable sort keeps that key-down first.
        for (const auto& [key, upAt] : lingering)
            events << TimedKey { upAt, key, false };
        lingering.clear();
        const quint64 firstUp = lastDown + HoldMs;
        events << TimedKey { firstUp, keys[0], false };
        next = firstUp + PressGapMs;
        for (qsizetype i = 1; i < keys.size(); ++i)
            lingering[keys[i]] = next + overlapMs;
    }
    for (const auto& [key, upAt] : lingering)
        events << TimedKey { upAt, key, false };
    std::stable_sort(events.begin(), events.end(),
        [](const TimedKey& a, const TimedKey& b) { return a.atMs < b.atMs; });
    return events;
}

} // namespace ime::testing
