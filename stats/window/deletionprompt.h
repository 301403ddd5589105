// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/session.h"
#include "stats/logic/statsmodel.h"

#include <functional>

namespace platform {
class Dialogs;
}

namespace stats {

// Asks the learner `question` (yes or no) and, on yes, deletes through `deletion`; a refusal is
// said in a message. The window's title is the statistics window's.
void askAndDelete(platform::Dialogs& dialogs, const DeletionQuestion& question,
    const std::function<record::DeleteResult(qint64 id)>& deletion);

} // namespace stats
