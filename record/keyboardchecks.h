// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/records.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the record keeps of the keyboard checks: for each check, its kind and every combination of
// keys the learner held, the most of its keys the keyboard reported down at once, and whether all
// of them arrived or the learner skipped it; and the progress of a check stopped part way. The SQL
// lives in keyboardchecks.cpp, for the writer, the reader and the export.
namespace record {

// A combination that arrived, or one that the learner skipped, is not the keyboard's fault.
[[nodiscard]] constexpr CombinationState combinationState(bool arrived, bool skipped)
{
    return arrived ? CombinationState::Arrived
        : skipped  ? CombinationState::Skipped
                   : CombinationState::Lost;
}

// One combination as the check ended it. Keys are virtual-key codes in the order shown; the
// record writes their names ("D+F+J+K").
struct CheckedCombination {
    chords::KeyList keys;
    chords::KeyList reported; // the most of `keys` reported down at once, in the order of `keys`
    bool arrived = false;
    bool skipped = false; // left by the learner before its keys all arrived
    [[nodiscard]] CombinationState state() const { return combinationState(arrived, skipped); }
    friend bool operator==(const CheckedCombination&, const CheckedCombination&) = default;
};

// A check as the record reads it back.
struct KeyboardCheckRow {
    qint64 id = 0;
    QString profile;
    QDateTime checkedAt;
    int combinations = 0;
    int failed = 0; // combinations whose keys never all arrived, skipped ones left out
    int skipped = 0;
    CheckKind kind = CheckKind::Quick;
};

// One combination of a check as the record reads it back.
struct CheckResultRow {
    int seq = 0; // 1 for the first combination held
    QString keys;
    QString reported;
    bool arrived = false;
    bool skipped = false;
    [[nodiscard]] CombinationState state() const { return combinationState(arrived, skipped); }
    friend bool operator==(const CheckResultRow&, const CheckResultRow&) = default;
};

// How many of a check's combinations the keyboard lost, and how many the learner skipped.
[[nodiscard]] int failedCount(const QList<CheckedCombination>& combinations);
[[nodiscard]] int skippedCount(const QList<CheckedCombination>& combinations);

// The header row of keyboard_checks.csv, and the fields of one combination of a check.
[[nodiscard]] QStringList keyboardChecksColumns();
[[nodiscard]] QStringList keyboardCheckFields(
    const KeyboardCheckRow& check, const CheckResultRow& result);

// A check stopped part way: its kind and the combinations ended so far, in order. The record keeps
// one for each profile until the check is resumed and ended, or another is begun.
struct CheckProgress {
    CheckKind kind = CheckKind::Quick;
    QList<CheckedCombination> done;
    friend bool operator==(const CheckProgress&, const CheckProgress&) = default;
};

// The progress as the record stores it (JSON), and back; none for a text that holds no progress
// this version can read (keys beyond a key list, a key reported that the combination does not
// hold, an unknown kind or state).
[[nodiscard]] QString progressText(const CheckProgress& progress);
[[nodiscard]] std::optional<CheckProgress> progressFromText(const QString& text);

} // namespace record
