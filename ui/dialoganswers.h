// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogs.h"
#include "platform/prompts.h"

namespace ui {

// A logic object's listener whose prompts (platform::Prompts) a window answers with the program's
// message boxes: the window derives from DialogAnswers<TheListener> instead of TheListener and
// implements only what the listener adds. A window that listens to two logic objects derives from
// one of these for each.
template <typename Listener> class DialogAnswers : public Listener {
public:
    explicit DialogAnswers(platform::Dialogs& dialogs)
        : m_prompts(dialogs)
    {
    }

    void showError(const QString& text) override { m_prompts.showError(text); }
    void showNotice(const QString& text) override { m_prompts.showNotice(text); }
    void showWarning(const QString& text, const QString& title = {}) override
    {
        m_prompts.showWarning(text, title);
    }
    bool confirm(const QString& question) override { return m_prompts.confirm(question); }

private:
    platform::DialogPrompts m_prompts;
};

} // namespace ui
