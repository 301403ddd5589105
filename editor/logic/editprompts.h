#pragma once

#include <QString>

namespace editor {

// How the edits ask and tell the user; the window answers with its message boxes (no title of
// their own, so they bear the program's).
class EditPrompts {
public:
    virtual ~EditPrompts() = default;

    // Yes or No with the question icon; true for Yes.
    [[nodiscard]] virtual bool confirm(const QString& question) = 0;
    // OK with the critical-error icon: input refused.
    virtual void showError(const QString& text) = 0;
    // OK with no icon: a notice, or an edit that could not be saved.
    virtual void showNotice(const QString& text) = 0;
};

} // namespace editor
