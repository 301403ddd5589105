// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/window/deletionprompt.h"

#include "platform/dialogs.h"

namespace stats {

void askAndDelete(platform::Dialogs& dialogs, const DeletionQuestion& question,
    const std::function<record::DeleteResult(qint64 id)>& deletion)
{
    // A question with id 0 asks nothing and returns at once.
    if (question.id == 0)
        return;
    const QString title = QStringLiteral("练习记录");
    // Any answer other than Yes, such as No or closing the box, leaves the record untouched.
    if (dialogs.message({ question.text, platform::MessageButtons::YesNo,
            platform::MessageIcon::Question, title })
        != platform::MessageAnswer::Yes)
        return;
    const record::DeleteResult result = deletion(question.id);
    // Only a failed deletion is reported, as a warning under the same title; a success says
    // nothing.
    if (!result.ok())
        dialogs.message({ result.message(), platform::MessageButtons::Ok,
            platform::MessageIcon::Warning, title });
}

} // namespace stats
