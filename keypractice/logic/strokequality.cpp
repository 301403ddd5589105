/*
 * Compares the keys of a chord just struck with the strokes that could have been meant, and
 * describes the difference. nearestStroke picks the candidate closest to the struck keys;
 * judgeStroke then splits struck and intended keys by hand and records missing or extra keys per
 * hand, plus the intended keys when the stroke was wrong. addQuality copies that result into a
 * record::Stroke and flags each hand letter, and strokeVerdict turns the same result into the
 * verdict line.
 */
#include "keypractice/logic/strokequality.h"

#include "keypractice/logic/chordkeys.h"
#include "platform/virtualkeys.h"

#include <algorithm>

namespace keypractice {

namespace {

    bool holds(const KeyList& keys, int key) { return keys.contains(quint8(key)); }

    // The keys of `keys` that are not in `others`, in their order.
    KeyList without(const KeyList& keys, const KeyList& others)
    {
        KeyList rest;
        for (const quint8 key : keys) {
            if (!others.contains(key))
                rest.append(key);
        }
        return rest;
    }

    // The number of keys in one list but not the other: {A,S} against {A} gives 0 + 1 = 1.
    int distance(const KeyList& a, const KeyList& b)
    {
        return int(without(a, b).size() + without(b, a).size());
    }

    struct Hands {
        KeyList left;
        KeyList right;
    };

    // Keys not on the left hand go to the right, so the split depends only on isLeftHandKey.
    Hands byHand(const KeyList& keys, const ChordKeyboard& keyboard)
    {
        Hands hands;
        for (const quint8 key : keys)
            (keyboard.isLeftHandKey(key) ? hands.left : hands.right).append(key);
        return hands;
    }

    // One hand's keys against its part of the intended stroke.
    void compareHand(const KeyList& struck, const KeyList& intended, StrokeQuality& quality)
    {
        // A hand with nothing to type is not compared, so keys that hand struck are never counted
        // as extra.
        if (intended.isEmpty())
            return;
        const KeyList missing = without(intended, struck);
        const KeyList extra = without(struck, intended);
        // Only a plain shortfall or a plain surplus is recorded. A hand that both missed and added
        // keys, such as a wrong key struck in place of the right one, records neither.
        if (extra.isEmpty())
            quality.missing.append(missing.constData(), missing.size());
        else if (missing.isEmpty())
            quality.extra.append(extra.constData(), extra.size());
    }

    // The keys struck, each once, without the space mark.
    KeyList comparedKeys(std::span<const int> struck)
    {
        // Keeps each key once, in the order first struck, and drops the space mark, so repeats and
        // space do not count in the distance.
        KeyList keys;
        for (const int key : struck) {
            if (key != ChordKeys::SpaceMark && !holds(keys, key))
                keys.append(quint8(key));
        }
        return keys;
    }

} // namespace

KeyList strokeKeys(const ChordKeyboard& keyboard, QChar left, QChar right)
{
    KeyList keys;
    const std::pair<QChar, bool> hands[] = { { left, true }, { right, false } };
    for (const auto& [letter, leftHand] : hands) {
        if (letter.isNull())
            continue;
        // Zero entries from keysFor are skipped, so a letter with fewer keys adds only those it
        // has.
        for (const quint8 key : keyboard.keysFor(letter, leftHand)) {
            if (key != 0)
                keys.append(key);
        }
    }
    return keys;
}

qsizetype nearestStroke(std::span<const int> struck, std::span<const KeyList> candidates)
{
    const KeyList keys = comparedKeys(struck);
    // min_element keeps the first of equal distances. Struck {A,S} against candidates {A} and
    // {A,S,D} gives 1 and 1, so index 0 wins.
    const auto nearest = std::min_element(
        candidates.begin(), candidates.end(), [&keys](const KeyList& a, const KeyList& b) {
            return distance(a, keys) < distance(b, keys);
        });
    // An empty candidate list gives -1.
    return nearest == candidates.end() ? -1 : nearest - candidates.begin();
}

StrokeQuality judgeStroke(std::span<const int> struck, std::span<const KeyList> candidates,
    bool right, const ChordKeyboard& keyboard)
{
    StrokeQuality quality;
    const qsizetype nearest = nearestStroke(struck, candidates);
    if (nearest < 0)
        return quality;
    const KeyList& intended = candidates[nearest];
    // The struck keys are compared without repeats or the space mark, as in the distance.
    const Hands done = byHand(comparedKeys(struck), keyboard);
    const Hands meant = byHand(intended, keyboard);
    compareHand(done.left, meant.left, quality);
    compareHand(done.right, meant.right, quality);
    // The intended stroke is kept only for a wrong stroke, so a right one records none.
    if (!right)
        quality.intended = intended;
    return quality;
}

void addQuality(record::Stroke& stroke, const StrokeQuality& quality, const ChordKeyboard& keyboard)
{
    stroke.overlap = quality.overlap;
    stroke.missingKeys = quality.missing;
    stroke.extraKeys = quality.extra;
    stroke.intended = quality.intended;
    // True when any key of the list belongs to the given hand.
    auto anyOfHand = [&keyboard](const KeyList& keys, bool leftHand) {
        return std::any_of(keys.begin(), keys.end(),
            [&](quint8 key) { return keyboard.isLeftHandKey(key) == leftHand; });
    };
    for (record::HandLetter& hand : stroke.letters) {
        const bool leftHand = hand.hand == record::Hand::Left;
        hand.missing = anyOfHand(quality.missing, leftHand);
        hand.extra = anyOfHand(quality.extra, leftHand);
    }
}

// Built in one string: the line is made after every stroke, on the key path.
Verdict strokeVerdict(
    const StrokeQuality& quality, std::span<const int> struck, bool right, int togetherMs)
{
    QString text;
    text.reserve(64);
    auto part = [&text](QStringView words) {
        if (!text.isEmpty())
            text += QLatin1String(",  ");
        text += words;
    };
    // Generic so it takes both the quint8 key lists and the int span of struck keys. Letters and
    // digits are written as the character, other keys by their name.
    auto appendKeys = [&text](auto keys) {
        bool first = true;
        for (const int key : keys) {
            if (!first)
                text += u'+';
            first = false;
            if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
                text += QChar(key);
            else
                text += platform::vk::keyName(key);
        }
    };
    if (quality.overlap)
        part(u"上一击未松开");
    if (!quality.missing.isEmpty()) {
        part(u"少按 ");
        appendKeys(quality.missing);
    }
    if (!quality.extra.isEmpty()) {
        part(u"多按 ");
        appendKeys(quality.extra);
    }
    // The intended keys are shown only when nothing missing or extra explains the mistake, as when
    // compareHand recorded nothing for a substituted key.
    if (!right && quality.missing.isEmpty() && quality.extra.isEmpty()
        && !quality.intended.isEmpty()) {
        part(u"应按 ");
        appendKeys(quality.intended);
    }
    const bool together = quality.spreadMs <= togetherMs;
    if (!struck.empty()) {
        // An empty part adds only the separator before the struck keys.
        part(u"");
        appendKeys(struck);
        // The spread is written only for two or more keys. With togetherMs 50, a spread of 60 adds
        // "(未齐按)".
        if (struck.size() > 1) {
            text += u" 相隔 ";
            text += QString::number(quality.spreadMs);
            text += together ? QStringView(u" ms") : QStringView(u" ms (未齐按)");
        }
    }
    const bool clean = !quality.overlap && quality.missing.isEmpty() && quality.extra.isEmpty();
    // A stroke counts as right only if it was judged right, its keys fell within togetherMs of
    // each other, and it had no overlap, missing or extra keys.
    return { text, right && together && clean };
}

} // namespace keypractice
