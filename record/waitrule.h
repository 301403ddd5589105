// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <array>

namespace record {

// Whether the time before a stroke was a reaction to what was shown, or a wait that no figure may
// count. The first stroke of a run follows the learner getting ready (the run panel shows its
// first item long before the first key), so it is a wait. So is a stroke that took more than
// Factor times the median of the run's last Recent reactions: a pause (the learner looked away,
// read the report, answered the telephone). The limit is never below FloorMs, so that a slow but
// real reaction of a beginner still counts, and never above CeilingMs; before any reaction of the
// run is known it is CeilingMs.
class WaitRule {
public:
    static constexpr int Factor = 4;
    static constexpr int Recent = 8;
    static constexpr qint64 FloorMs = 2000;
    static constexpr qint64 CeilingMs = 10000;

    // A new run: its first timed stroke is a wait.
    void restart() { *this = {}; }
    // Whether the next stroke, `ms` after what it answered, followed a wait; a reaction joins the
    // recent ones.
    [[nodiscard]] bool isWait(qint64 ms);
    // The longest time that still counts as a reaction now.
    [[nodiscard]] qint64 limitMs() const;

private:
    std::array<qint64, Recent> m_recent {};
    int m_count = 0; // reactions kept, at most Recent
    int m_next = 0; // where the next one goes
    bool m_first = true;
};

} // namespace record
