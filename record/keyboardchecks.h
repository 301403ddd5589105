#pragma once

#include "record/records.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// What the record keeps of the keyboard checks: for each check, every combination of keys the
// learner held, the most of its keys the keyboard reported down at once, and whether all of them
// arrived. The SQL lives in keyboardchecks.cpp, for the writer, the reader and the export.
namespace record {

// One combination as the check ended it. Keys are virtual-key codes in the order shown; the
// record writes their names ("D+F+J+K").
struct CheckedCombination {
    chords::KeyList keys;
    chords::KeyList reported; // the most of `keys` reported down at once, in the order of `keys`
    bool arrived = false;
    friend bool operator==(const CheckedCombination&, const CheckedCombination&) = default;
};

// A check as the record reads it back.
struct KeyboardCheckRow {
    qint64 id = 0;
    QString profile;
    QDateTime checkedAt;
    int combinations = 0;
    int failed = 0; // combinations whose keys never all arrived
};

// One combination of a check as the record reads it back.
struct CheckResultRow {
    int seq = 0; // 1 for the first combination held
    QString keys;
    QString reported;
    bool arrived = false;
    friend bool operator==(const CheckResultRow&, const CheckResultRow&) = default;
};

// How many of a check's combinations never arrived whole.
[[nodiscard]] int failedCount(const QList<CheckedCombination>& combinations);

// The header row of keyboard_checks.csv, and the fields of one combination of a check.
[[nodiscard]] QStringList keyboardChecksColumns();
[[nodiscard]] QStringList keyboardCheckFields(
    const KeyboardCheckRow& check, const CheckResultRow& result);

} // namespace record
