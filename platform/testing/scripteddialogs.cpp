// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/testing/scripteddialogs.h"

namespace platform::testing {

MessageAnswer ScriptedDialogs::message(const MessageRequest& request)
{
    // The copy is recorded with the title the box would show, so tests can check it.
    MessageRequest recorded = request;
    recorded.title = messageTitle(request);
    messages << recorded;
    // Scripted answers are used first in, first out. Once they run out, the default answer
    // applies.
    if (!m_answers.isEmpty())
        return m_answers.dequeue();
    return request.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

OpenFileResult ScriptedDialogs::openFile(const QString& filter, const QString& startFolder)
{
    opens << OpenRecord { filter, startFolder };
    // A default-constructed result stands for a cancelled dialog, the same as cancelNext.
    return m_files.isEmpty() ? OpenFileResult {} : m_files.dequeue();
}

QString ScriptedDialogs::chooseFolder(const QString& title, const QString& startFolder)
{
    folderChoices << FolderRecord { title, startFolder };
    return m_folders.isEmpty() ? QString() : m_folders.dequeue();
}

QStringList ScriptedDialogs::texts() const
{
    QStringList result;
    for (const MessageRequest& request : messages)
        result << request.text;
    return result;
}

// Clears the queued answers as well as the records, so answers left over from one case cannot
// answer the next.
void ScriptedDialogs::clear()
{
    messages.clear();
    opens.clear();
    folderChoices.clear();
    m_answers.clear();
    m_files.clear();
    m_folders.clear();
}

} // namespace platform::testing
