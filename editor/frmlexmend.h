#pragma once

#include "ui/environment.h"
#include "ui/form.h"

namespace editor {

// Lexmend's one window: pick a code table, type a text and a code, add, delete or change.
class frmLexmend final : public ui::Form {
    Q_OBJECT
public:
    explicit frmLexmend(const ui::Environment& environment, QWidget* parent = nullptr);

private:
    ui::Environment m_environment;
};

} // namespace editor
