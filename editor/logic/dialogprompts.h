/*
 * Forwards each EditPrompts call to a platform::Dialogs, choosing only the box: Yes or No for
 * confirm, the critical icon for errors, and no icon argument for notices.
 */
#pragma once

#include "editor/logic/editprompts.h"
#include "platform/dialogs.h"

namespace editor {

// The edits' questions and messages as the program's message boxes.
class DialogPrompts final : public EditPrompts {
public:
    explicit DialogPrompts(platform::Dialogs& dialogs)
        : m_dialogs(dialogs)
    {
    }

    bool confirm(const QString& question) override { return m_dialogs.askYesNo(question); }
    void showError(const QString& text) override
    {
        m_dialogs.inform(text, platform::MessageIcon::Critical);
    }
    void showNotice(const QString& text) override { m_dialogs.inform(text); }

private:
    // Held by reference, so the Dialogs passed in must outlive this object.
    platform::Dialogs& m_dialogs;
};

} // namespace editor
