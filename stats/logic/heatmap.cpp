// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/logic/heatmap.h"

#include "stats/logic/weakletters.h"

#include <algorithm>
#include <cmath>

namespace stats {

namespace {

    // Linear blend for each channel: t 0 gives `from`, t 1 gives `to`; red from 67 to 251 at t 0.5
    // gives 67 + 184 × 0.5 = 159.
    platform::Rgb mix(const platform::Rgb& from, const platform::Rgb& to, double t)
    {
        auto channel = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
        return { channel(from.red, to.red), channel(from.green, to.green),
            channel(from.blue, to.blue) };
    }

    // A mean time is judged by the strokes that were timed, not by all struck: the legend's
    // "fewer than MinimumStrokes" holds for each metric's own strokes.
    std::optional<double> measure(const record::LetterSummary& letter, HeatMetric metric)
    {
        if (metric == HeatMetric::Accuracy) {
            if (letter.strokes < MinimumStrokes)
                return std::nullopt;
            return letter.accuracy();
        }
        // A negative mean time counts as no value, like too few timed strokes.
        if (letter.timedStrokes < MinimumStrokes || letter.meanReactionMs < 0)
            return std::nullopt;
        return letter.meanReactionMs;
    }

} // namespace

platform::Rgb heatColour(double weakness)
{
    // Each half of the range spans a full blend: weakness 0.25 lies halfway from good to middle,
    // 0.75 halfway from middle to weak.
    const double t = std::clamp(weakness, 0.0, 1.0);
    return t <= 0.5 ? mix(HeatGood, HeatMiddle, t * 2) : mix(HeatMiddle, HeatWeak, t * 2 - 1);
}

HeatMap heatMap(const QList<record::LetterSummary>& letters, chords::Hand hand, HeatMetric metric)
{
    HeatMap map;
    // Every cell gets its letter first, so a letter without a summary still shows, grey and
    // without a value.
    for (int i = 0; i < int(map.cells.size()); ++i)
        map.cells[i].letter = QChar(u'a' + i);
    for (const record::LetterSummary& letter : letters) {
        // Only a to z of the chosen hand land in a cell; other characters and the other hand are
        // skipped. A later summary for the same letter overwrites an earlier one.
        const int index = letter.letter.unicode() - u'a';
        if (letter.hand != hand || index < 0 || index >= int(map.cells.size()))
            continue;
        map.cells[index].strokes = letter.strokes;
        map.cells[index].value = measure(letter, metric);
    }

    if (metric == HeatMetric::Accuracy) {
        map.goodLabel = percentText(100);
        map.weakLabel = QStringLiteral("≤") + percentText(AccuracyFloor);
        // Weakness is the shortfall from 100% over the scale's 20 points: 90% gives 0.5, amber;
        // 80% or below clamps to 1, red.
        for (HeatCell& cell : map.cells) {
            if (cell.value)
                cell.colour = heatColour((100 - *cell.value) / (100 - AccuracyFloor));
        }
        return map;
    }

    // The scale's ends are the fastest and slowest judged letters; `any` marks that a first value
    // has been taken, so no sentinel is needed.
    double fastest = 0, slowest = 0;
    bool any = false;
    for (const HeatCell& cell : map.cells) {
        if (!cell.value)
            continue;
        fastest = any ? std::min(fastest, *cell.value) : *cell.value;
        slowest = any ? std::max(slowest, *cell.value) : *cell.value;
        any = true;
    }
    // With no judged letter, both ends of the legend show a dash.
    map.goodLabel = any ? millisecondsText(fastest) + QStringLiteral(" ms") : QStringLiteral("—");
    map.weakLabel = any ? millisecondsText(slowest) + QStringLiteral(" ms") : QStringLiteral("—");
    // Weakness is the place between fastest and slowest: with 200 and 400 ms, 300 gives 0.5. When
    // all judged letters share one time, each is coloured good.
    for (HeatCell& cell : map.cells) {
        if (cell.value)
            cell.colour
                = heatColour(slowest > fastest ? (*cell.value - fastest) / (slowest - fastest) : 0);
    }
    return map;
}

} // namespace stats
