// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/verdict.h"

#include "chords/strokewords.h"

namespace keypractice {

namespace {

    // Where the verdict line may break between its parts.
    constexpr QStringView PartSeparator = u",  ";

} // namespace

Verdict strokeVerdict(const chords::StrokeQuality& quality, const chords::KeyList& struck,
    bool right, int togetherMs, const chords::ChordKeyboard& keyboard)
{
    QString text;
    text.reserve(64);
    // The faults come first and the keys struck after them; both are appended to the same text,
    // parted by PartSeparator.
    chords::appendChordFaults(text, quality, keyboard, PartSeparator);
    chords::appendStruckKeys(text, struck, quality.spreadMs, togetherMs, PartSeparator);
    // Whether the stroke is good comes from isGoodStroke on the quality, not from the words
    // written.
    return { text, chords::isGoodStroke(quality, right, togetherMs) };
}

QString VerdictLine::text() const
{
    if (!judged)
        return {};
    // Built once, on the first judged line drawn, and shared by every later call.
    static const chords::ChordKeyboard keyboard;
    return strokeVerdict(quality, struck, right, togetherMs, keyboard).text;
}

} // namespace keypractice
