// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/logic/heatdisplay.h"

#include "stats/logic/weakletters.h"

#include <cmath>

namespace stats {

namespace {

    // Empty when the metric has no value for the letter; otherwise rounded to a whole number, e.g.
    // accuracy 92.6 gives "93%", a mean time of 241.4 gives "241".
    QString figure(const HeatCell& cell, HeatMetric metric)
    {
        if (!cell.value)
            return {};
        const long long rounded = std::llround(*cell.value);
        return metric == HeatMetric::Accuracy ? QString::number(rounded) + u'%'
                                              : QString::number(rounded);
    }

    // Searches the raw summaries for this letter on this hand, the first match winning; a letter
    // without one gets its name and a note that it has no strokes yet.
    QString tip(QChar letter, chords::Hand hand, const QList<record::LetterSummary>& letters)
    {
        const QString name = QStringLiteral("%1 · %2").arg(letter).arg(handText(hand));
        for (const record::LetterSummary& summary : letters) {
            if (summary.hand == hand && summary.letter == letter) {
                return QStringLiteral("%1 (%2)\n次数 %3\n正确率 %4\n平均用时 %5 ms")
                    .arg(name, summary.keys, QString::number(summary.strokes),
                        percentText(summary.accuracy()), millisecondsText(summary.meanReactionMs));
            }
        }
        return name + QStringLiteral("\n还没有击键");
    }

} // namespace

HeatDisplay heatDisplay(
    const QList<record::LetterSummary>& letters, chords::Hand hand, HeatMetric metric)
{
    const HeatMap map = heatMap(letters, hand, metric);
    HeatDisplay shown;
    shown.hand = hand;
    shown.metric = metric;
    // Keys and cells both run a to z, so index i pairs the same letter; the tooltip reads the
    // summaries themselves, so it shows strokes even below MinimumStrokes.
    for (int i = 0; i < int(shown.keys.size()); ++i) {
        const HeatCell& cell = map.cells[i];
        shown.keys[i] = { cell.colour, figure(cell, metric), tip(cell.letter, hand, letters) };
    }
    shown.goodLabel = map.goodLabel;
    shown.weakLabel = map.weakLabel;
    return shown;
}

} // namespace stats
