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

// The combinations of a check whose keys never all arrived, in the order they were held.
[[nodiscard]] QList<record::CheckResultRow> failedOnly(
    const QList<record::CheckResultRow>& results);

} // namespace stats
