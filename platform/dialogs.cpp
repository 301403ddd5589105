// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs.h"

#include <QCoreApplication>

namespace platform {

void Dialogs::inform(const QString& text, MessageIcon icon)
{
    // The title stays empty, so messageTitle shows the program's own, and the answer is dropped.
    message({ text, MessageButtons::Ok, icon, {} });
}

bool Dialogs::askYesNo(const QString& text)
{
    // Only a Yes counts as true; No or any other answer gives false.
    return message({ text, MessageButtons::YesNo, MessageIcon::Question, {} })
        == MessageAnswer::Yes;
}

QString messageTitle(const MessageRequest& request)
{
    return request.title.isEmpty() ? QCoreApplication::applicationName() : request.title;
}

} // namespace platform
