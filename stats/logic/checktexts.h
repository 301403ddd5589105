// SPDX-License-Identifier: GPL-3.0-or-later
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

// The line above the list of checks: how many there are, or how to make one.
[[nodiscard]] QString checkCountText(qsizetype checks);
// The line above a check's combinations that never arrived, before a check is chosen.
inline const QString ChooseCheckText
    = QStringLiteral("选择一次检测, 这里显示它未能全部送达和跳过的组合.");

// The combinations of a check whose keys never all arrived: those the keyboard lost, then those
// skipped, each in the order they were held.
[[nodiscard]] QList<record::CheckResultRow> notArrived(
    const QList<record::CheckResultRow>& results);
// The line above them: the check's time and how many were lost and skipped.
[[nodiscard]] QString notArrivedTitle(const record::KeyboardCheckRow& check);

} // namespace stats
