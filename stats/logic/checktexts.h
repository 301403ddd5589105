#pragma once

#include "record/keyboardchecks.h"

#include <QStringList>

namespace stats {

// The columns of the list of keyboard checks and a check's texts: when it ended in local time,
// its kind, the combinations held, how many the keyboard lost and how many the learner skipped
// (which are no failure), and that in words.
[[nodiscard]] QStringList checkColumns();
[[nodiscard]] QStringList checkCells(const record::KeyboardCheckRow& check);

// The columns of a check's combinations that did not arrive and one's texts: its keys, the keys
// that did arrive ("—" for none), spaced as on the check window ("D + F + J + K"), and whether the
// keyboard lost it or the learner skipped it.
[[nodiscard]] QStringList failedColumns();
[[nodiscard]] QStringList failedCells(const record::CheckResultRow& result);

// The combinations of a check whose keys never all arrived: those the keyboard lost, then those
// skipped, each in the order they were held.
[[nodiscard]] QList<record::CheckResultRow> notArrived(
    const QList<record::CheckResultRow>& results);
// The line above them: the check's time and how many were lost and skipped.
[[nodiscard]] QString notArrivedTitle(const record::KeyboardCheckRow& check);

} // namespace stats
