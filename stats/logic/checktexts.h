#pragma once

#include "record/keyboardchecks.h"

#include <QStringList>

namespace stats {

// The columns of the list of keyboard checks and a check's texts: when it ended in local time,
// the combinations held, how many never arrived whole, and that in words.
[[nodiscard]] QStringList checkColumns();
[[nodiscard]] QStringList checkCells(const record::KeyboardCheckRow& check);

// The columns of a check's failed combinations and one's texts: its keys, and the keys that did
// arrive ("—" for none), spaced as on the check window ("D + F + J + K").
[[nodiscard]] QStringList failedColumns();
[[nodiscard]] QStringList failedCells(const record::CheckResultRow& result);

// The line above the list of checks: how many there are, or how to make one.
[[nodiscard]] QString checkCountText(qsizetype checks);
// The line above a check's failed combinations: what to do before a check is chosen, and then the
// check's time and how many failed.
inline const QString ChooseCheckText
    = QStringLiteral("选择一次检测, 这里显示它未能全部送达的组合.");
[[nodiscard]] QString failedTitle(const record::KeyboardCheckRow& check, qsizetype failed);

// The combinations of a check whose keys never all arrived, in the order they were held.
[[nodiscard]] QList<record::CheckResultRow> failedOnly(
    const QList<record::CheckResultRow>& results);

} // namespace stats
