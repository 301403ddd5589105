// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/records.h"

#include <algorithm>

namespace record {

QString expectedText(const StoredStroke& stroke)
{
    // Set texts win if either is non-empty; only when both are empty are they built from the hand
    // letters.
    if (!stroke.expected.isEmpty() || !stroke.typed.isEmpty())
        return stroke.expected;
    QString text;
    for (const HandLetter& hand : stroke.letters) {
        // Hands without an expected letter add nothing, while typedText puts '-' for a hand that
        // typed none: left typed 'j', right none gives "j-".
        if (!hand.expected.isNull())
            text += hand.expected;
    }
    return text;
}

QString typedText(const StoredStroke& stroke)
{
    if (!stroke.expected.isEmpty() || !stroke.typed.isEmpty())
        return stroke.typed;
    QString text;
    for (const HandLetter& hand : stroke.letters)
        text += hand.typed.isNull() ? QChar(u'-') : hand.typed;
    return text;
}

void addQuality(StoredStroke& stroke, const chords::StrokeQuality& quality,
    const chords::ChordKeyboard& keyboard)
{
    stroke.overlap = quality.overlap;
    stroke.missingKeys = quality.missing;
    stroke.extraKeys = quality.extra;
    stroke.intended = quality.intended;
    // True when any key in the list belongs to `hand` according to the keyboard.
    auto anyOfHand = [&keyboard](const chords::KeyList& keys, chords::Hand hand) {
        return std::any_of(
            keys.begin(), keys.end(), [&](quint8 key) { return keyboard.handOf(key) == hand; });
    };
    // Both flags are overwritten on each call: a missing key on the left hand only marks the left
    // letter missing and clears the right one's flag.
    for (HandLetter& letter : stroke.letters) {
        letter.missing = anyOfHand(quality.missing, letter.hand);
        letter.extra = anyOfHand(quality.extra, letter.hand);
    }
}

} // namespace record
