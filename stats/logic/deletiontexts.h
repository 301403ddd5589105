// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/reader.h"

#include <QString>

namespace stats {

// The questions asked before a deletion, which cannot be undone: the run by its start, window and
// source, with how many strokes go with it; the profile by its name, with its runs and keyboard
// checks.
[[nodiscard]] QString runDeletionQuestion(const record::RunRow& run);
[[nodiscard]] QString profileDeletionQuestion(const QString& name, qint64 runs, qint64 checks);

} // namespace stats
