// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/weakstrokes.h"

#include "keypractice/logic/itemrules.h"

#include <algorithm>

namespace keypractice {

namespace {

    bool dealsHand(chords::KeyMode mode, chords::Hand hand)
    {
        // BothHands deals both hands; otherwise the left hand is dealt only in LeftHand mode, and
        // the right hand in any other mode.
        return mode == chords::KeyMode::BothHands
            || (mode == chords::KeyMode::LeftHand) == (hand == chords::Hand::Left);
    }

    const record::LetterSummary* summaryOf(
        std::span<const record::LetterSummary> letters, chords::Hand hand, QChar letter)
    {
        for (const record::LetterSummary& summary : letters) {
            if (summary.hand == hand && summary.letter == letter)
                return &summary;
        }
        return nullptr;
    }

    WeightedLetter weigh(QChar letter, const record::LetterSummary* summary, int targetMs)
    {
        // A letter never struck gets the top weight, WeightFloor + 1, and does not count as
        // reached.
        if (!summary || summary->strokes == 0)
            return { letter, WeightFloor + 1, false };
        const double accuracy = summary->accuracy();
        const double meanMs = summary->meanReactionMs;
        // Pace is 1 at or under the target and below 1 when slower: a target of 300 ms against a
        // mean of 600 ms gives 0.5, and a mean of 0 or less counts as 1.
        const double pace = meanMs <= 0 ? 1.0 : std::min(1.0, targetMs / meanMs);
        const double confidence = accuracy / 100 * pace;
        const bool reached = summary->strokes >= JudgedStrokes && accuracy >= TargetAccuracy
            && meanMs >= 0 && meanMs <= targetMs;
        // The weight falls as confidence rises: accuracy 90 with pace 0.5 gives confidence 0.45
        // and weight WeightFloor + 0.55, so weaker letters are drawn more often.
        return { letter, WeightFloor + 1 - confidence, reached };
    }

    QList<WeightedLetter> handPlan(std::span<const record::LetterSummary> letters,
        chords::Hand hand, QStringView order, int targetMs)
    {
        // Practised letters first; then, in order, enough to start with.
        QList<QChar> dealt;
        // The first pass keeps every letter that has strokes in the record, in the order of
        // `order`, however many there are.
        for (const QChar letter : order) {
            const record::LetterSummary* summary = summaryOf(letters, hand, letter);
            if (summary && summary->strokes > 0)
                dealt.append(letter);
        }
        // The second pass tops up from the start of `order` until there are StartingLetters; if
        // that many letters are practised already, it adds none.
        for (const QChar letter : order) {
            if (dealt.size() >= StartingLetters)
                break;
            if (!dealt.contains(letter))
                dealt.append(letter);
        }
        QList<WeightedLetter> plan;
        for (const QChar letter : dealt)
            plan.append(weigh(letter, summaryOf(letters, hand, letter), targetMs));
        const bool allReached = std::all_of(
            plan.begin(), plan.end(), [](const WeightedLetter& w) { return w.reached; });
        // Only when every dealt letter has reached the target are up to UnlockStep more letters of
        // `order` opened, each at the top weight.
        if (allReached) {
            int added = 0;
            for (const QChar letter : order) {
                if (added == UnlockStep)
                    break;
                if (!dealt.contains(letter)) {
                    plan.append(weigh(letter, nullptr, targetMs));
                    ++added;
                }
            }
        }
        return plan;
    }

    // The focus letters of a hand that the mode deals, each once.
    QString focusOf(const FocusLetters& focus, chords::Hand hand, QStringView order)
    {
        QString chosen;
        for (const QChar letter : focus[size_t(hand)]) {
            if (order.contains(letter) && !chosen.contains(letter))
                chosen += letter;
        }
        return chosen;
    }

    QChar draw(const QList<WeightedLetter>& letters, double total, platform::RandomSource& random)
    {
        // The draw lands in the run of weights: with weights 0.5 and 1.0 (total 1.5), at 0.9
        // passes the first weight, leaving 0.4, and takes the second letter.
        double at = random.next() * total;
        for (const WeightedLetter& letter : letters) {
            if (at < letter.weight)
                return letter.letter;
            at -= letter.weight;
        }
        // A walk that passes every weight takes the last letter; the one caller skips hands with
        // empty plans.
        return letters.last().letter;
    }

} // namespace

WeakPlan weakPlan(std::span<const record::LetterSummary> letters, chords::KeyMode mode,
    int targetMs, const FocusLetters& focus)
{
    WeakPlan plan;
    const QStringView order = randomLetterSet(mode);
    for (const chords::Hand hand : { chords::Hand::Left, chords::Hand::Right }) {
        if (!dealsHand(mode, hand))
            continue;
        // Focus letters count as a record as well, so a hand with focus letters but no strokes
        // still gets a plan built.
        plan.fromRecord = plan.fromRecord || !focusOf(focus, hand, order).isEmpty();
        for (const QChar letter : order) {
            const record::LetterSummary* summary = summaryOf(letters, hand, letter);
            plan.fromRecord = plan.fromRecord || (summary && summary->strokes > 0);
        }
    }
    // With no strokes and no focus letters, both hands stay empty and fromRecord stays false.
    if (!plan.fromRecord)
        return plan;
    for (const chords::Hand hand : { chords::Hand::Left, chords::Hand::Right }) {
        if (!dealsHand(mode, hand))
            continue;
        const QString chosen = focusOf(focus, hand, order);
        // A hand's focus letters, when it has any, replace its record plan and open no further
        // letters.
        if (chosen.isEmpty()) {
            plan.hands[int(hand)] = handPlan(letters, hand, order, targetMs);
            continue;
        }
        for (const QChar letter : chosen)
            plan.hands[int(hand)].append(weigh(letter, summaryOf(letters, hand, letter), targetMs));
    }
    return plan;
}

QStringList dealWeakItems(
    const WeakPlan& plan, int count, chords::KeyMode mode, platform::RandomSource& random)
{
    // The totals are summed once, since the plan does not change while items are dealt.
    std::array<double, 2> totals {};
    for (int hand = 0; hand < 2; ++hand) {
        for (const WeightedLetter& letter : plan.hands[hand])
            totals[hand] += letter.weight;
    }
    QStringList items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString item;
        for (int hand = 0; hand < 2; ++hand) {
            // Each item takes one letter per dealt hand in hand index order; a hand with an empty
            // plan adds nothing, so an item can be shorter or even empty.
            if (dealsHand(mode, chords::Hand(hand)) && !plan.hands[hand].isEmpty())
                item += draw(plan.hands[hand], totals[hand], random);
        }
        items.append(item);
    }
    return items;
}

} // namespace keypractice
