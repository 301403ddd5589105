// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogs.h"
#include "platform/prompts.h"

#include <QList>
#include <QQueue>

namespace platform::testing {

// Stands in for the modal dialogs in tests: records every box and answers it from a script.
// A message box with no scripted answer is answered OK, or No when it asks Yes or No; an open
// dialog or a folder choice with no scripted answer is cancelled.
class ScriptedDialogs final : public Dialogs {
public:
    ScriptedDialogs() = default;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    MessageAnswer message(const MessageRequest& request) override;
    OpenFileResult openFile(const QString& filter, const QString& startFolder) override;
    QString chooseFolder(const QString& title, const QString& startFolder) override;

    void answerNext(MessageAnswer answer) { m_answers.enqueue(answer); }
    void chooseNext(const QString& path) { m_files.enqueue({ false, path }); }
    void cancelNext() { m_files.enqueue({}); }
    // The answer of the next folder choice; an empty folder cancels it.
    void chooseFolderNext(const QString& folder) { m_folders.enqueue(folder); }

    struct OpenRecord {
        QString filter;
        QString startFolder;
    };
    QList<MessageRequest> messages;
    QList<OpenRecord> opens;
    struct FolderRecord {
        QString title;
        QString startFolder;
    };
    QList<FolderRecord> folderChoices;

    // The texts of the recorded message boxes, in order.
    [[nodiscard]] QStringList texts() const;
    void clear();

    // The prompts of a logic object told through these dialogs.
    [[nodiscard]] Prompts& prompts() { return m_prompts; }

private:
    DialogPrompts m_prompts { *this };
    QQueue<MessageAnswer> m_answers;
    QQueue<OpenFileResult> m_files;
    QQueue<QString> m_folders;
};

} // namespace platform::testing
