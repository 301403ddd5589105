// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/keymode.h"
#include "platform/randomsource.h"
#include "record/reader.h"

#include <QList>
#include <QStringList>

#include <array>
#include <span>

namespace keypractice {

// Practice of the weakest strokes ("弱项练习"): items dealt from the letters each hand may type,
// weighted toward the letters the record shows least sure. A letter's confidence is its accuracy
// times how near its mean time comes to the target time (1 at or below it); its weight is
// WeightFloor + 1 - confidence, so that a letter never practised weighs most and a sure one
// still comes up. Not every letter is dealt at once: a hand starts with the letters it has
// practised (at least StartingLetters, the first of its letters in order) and the next
// UnlockStep letters join once every letter dealt so far has reached the target.
inline constexpr double WeightFloor = 0.1;
inline constexpr int StartingLetters = 6;
inline constexpr int UnlockStep = 2;
// A letter reaches the target with this accuracy and a mean time no longer than the target,
// over at least JudgedStrokes strokes.
inline constexpr double TargetAccuracy = 95.0;
inline constexpr int JudgedStrokes = 5;

struct WeightedLetter {
    QChar letter;
    double weight = 0;
    bool reached = false;
};

struct WeakPlan {
    // The letters dealt to each hand (0 left, 1 right), empty for a hand the mode leaves out.
    std::array<QList<WeightedLetter>, 2> hands;
    // False when the record holds no stroke of any letter the mode deals: then the plan is
    // empty and random items are dealt instead.
    bool fromRecord = false;
};

// Letters to deal to each hand (0 left, 1 right) instead of the hand's usual plan: the weakest of a
// run, named in its report. A hand with none has its usual plan.
using FocusLetters = std::array<QString, 2>;

// The plan for `mode` from the record's per-letter summary of the key practice window.
[[nodiscard]] WeakPlan weakPlan(std::span<const record::LetterSummary> letters,
    chords::KeyMode mode, int targetMs, const FocusLetters& focus = {});

// `count` items drawn from the plan by weight, as random items are cut: two letters (left then
// right) for both hands, one for one hand.
[[nodiscard]] QStringList dealWeakItems(
    const WeakPlan& plan, int count, chords::KeyMode mode, platform::RandomSource& random);

} // namespace keypractice
