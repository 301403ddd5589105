// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/logic/weakletters.h"

#include <algorithm>
#include <cmath>

namespace stats {

namespace {

    // Whether `a` is weaker than `b`, both judged or both not.
    bool weaker(const record::LetterSummary& a, const record::LetterSummary& b)
    {
        // Accuracies compared as fractions, so that equal ones are equal.
        const qint64 left = a.right * b.strokes;
        // With the products crossed, 9 right of 10 and 18 right of 20 both give 180, so they count
        // as equal and fall to the next test.
        const qint64 right = b.right * a.strokes;
        if (left != right)
            return left < right;
        // A higher mean is slower and so weaker. A letter never measured (-1) is lower than any
        // measured one, so it comes after them.
        if (a.meanReactionMs != b.meanReactionMs)
            return a.meanReactionMs > b.meanReactionMs; // -1, never measured, comes last
        if (a.hand != b.hand)
            return a.hand == chords::Hand::Left;
        return a.letter < b.letter;
    }

} // namespace

// Each letter is marked judged or not, then sorted with every judged letter before every unjudged
// one, and by weaker() inside each group.
QList<RankedLetter> weakestLetters(const QList<record::LetterSummary>& letters)
{
    QList<RankedLetter> ranked;
    ranked.reserve(letters.size());
    for (const record::LetterSummary& letter : letters)
        ranked.append({ letter, letter.strokes >= MinimumStrokes });
    std::sort(ranked.begin(), ranked.end(), [](const RankedLetter& a, const RankedLetter& b) {
        if (a.judged != b.judged)
            return a.judged;
        return weaker(a.letter, b.letter);
    });
    return ranked;
}

QString handText(chords::Hand hand)
{
    return hand == chords::Hand::Left ? QStringLiteral("左手") : QStringLiteral("右手");
}

// One decimal: 87.34 gives "87.3%".
QString percentText(double percent) { return QString::number(percent, 'f', 1) + u'%'; }

QString millisecondsText(double ms)
{
    // A negative time shows a dash. Otherwise it is rounded to whole milliseconds, 312.6 giving
    // 313.
    return ms < 0 ? QStringLiteral("—") : QString::number(std::llround(ms));
}

QStringList letterColumns()
{
    return { QStringLiteral("字母"), QStringLiteral("手"), QStringLiteral("键位"),
        QStringLiteral("次数"), QStringLiteral("正确率"), QStringLiteral("平均用时 (ms)"),
        QStringLiteral("平均按键时差 (ms)"), QStringLiteral("少按"), QStringLiteral("多按") };
}

QStringList letterCells(const RankedLetter& ranked)
{
    const record::LetterSummary& letter = ranked.letter;
    // The cells follow letterColumns' order, one for each column.
    return { QString(letter.letter), handText(letter.hand), letter.keys,
        QString::number(letter.strokes), percentText(letter.accuracy()),
        millisecondsText(letter.meanReactionMs), millisecondsText(letter.meanSpreadMs),
        QString::number(letter.missing), QString::number(letter.extra) };
}

QString confusionText(const record::Confusion& confusion)
{
    return QStringLiteral("把 %1 打成 %2").arg(confusion.expected, confusion.typed);
}

QStringList confusionColumns()
{
    return { QStringLiteral("手"), QStringLiteral("错误"), QStringLiteral("次数") };
}

QStringList confusionCells(const record::Confusion& confusion)
{
    return { handText(confusion.hand), confusionText(confusion), QString::number(confusion.count) };
}

} // namespace stats
