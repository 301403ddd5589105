#pragma once

#include "editor/editprompts.h"
#include "ui/dialogs.h"

namespace editor {

// The edits' questions and messages as the program's message boxes.
class DialogPrompts final : public EditPrompts {
public:
    explicit DialogPrompts(ui::Dialogs& dialogs)
        : m_dialogs(dialogs)
    {
    }

    bool confirm(const QString& question) override { return m_dialogs.askYesNo(question); }
    void showError(const QString& text) override
    {
        m_dialogs.inform(text, ui::MessageIcon::Critical);
    }
    void showNotice(const QString& text) override { m_dialogs.inform(text); }

private:
    ui::Dialogs& m_dialogs;
};

} // namespace editor
