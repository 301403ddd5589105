// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogs.h"

#include <QString>

namespace platform {

// What a logic object asks of its window besides showing its display: the messages it has to
// give and the questions it has to ask, always in Chinese. Every listener of a logic object is
// one of these; the window answers through the dialogs service (DialogPrompts).
class Prompts {
public:
    virtual ~Prompts() = default;

    // OK with the critical-error icon: input refused, or what went wrong.
    virtual void showError(const QString& text) = 0;
    // OK with no icon: a notice.
    virtual void showNotice(const QString& text) = 0;
    // OK with the warning icon, under `title` or the program's: what goes on without something
    // (practice unrecorded, a voice unheard). Where the listener tells no warning of its own, an
    // error.
    virtual void showWarning(const QString& text, const QString& title = {})
    {
        (void)title;
        showError(text);
    }
    // Yes or No with the question icon; true for Yes.
    [[nodiscard]] virtual bool confirm(const QString& question) = 0;
};

// The prompts as the program's message boxes (no title of their own: they bear the program's).
class DialogPrompts final : public Prompts {
public:
    explicit DialogPrompts(Dialogs& dialogs)
        : m_dialogs(dialogs)
    {
    }

    void showError(const QString& text) override { m_dialogs.inform(text, MessageIcon::Critical); }
    void showNotice(const QString& text) override { m_dialogs.inform(text); }
    void showWarning(const QString& text, const QString& title = {}) override
    {
        m_dialogs.message({ text, MessageButtons::Ok, MessageIcon::Warning, title });
    }
    bool confirm(const QString& question) override { return m_dialogs.askYesNo(question); }

private:
    Dialogs& m_dialogs;
};

} // namespace platform
