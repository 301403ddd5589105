// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/writer.h"

#include <QList>
#include <QString>

namespace stats {

// Why a profile cannot be called `name`, as the record keeps it (record::profileName: spaces at
// its ends and control characters do not count): empty when it can.
// `self` is the profile being renamed, which may keep its own name; 0 for a new profile.
[[nodiscard]] QString profileNameProblem(
    const QString& name, const QList<record::Profile>& profiles, qint64 self = 0);

} // namespace stats
