// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/codetable.h"
#include "editor/logic/tableeditor.h"
#include "platform/prompts.h"
#include "ui/environment.h"
#include "ui/form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace editor {

// Lexmend's one window: pick a code table, type a text and a code, add, delete or change. The
// five-stroke table is loaded when the window is created, before it is first shown; each option
// button loads its table again when clicked, and each edit writes the table to its file at once.
class frmLexmend final : public ui::Form {
    Q_OBJECT
public:
    explicit frmLexmend(const ui::Environment& environment, QWidget* parent = nullptr);

    // Fill the window's table from its file below the program folder; a failure or a warning is
    // shown in a message box, and the table then holds what the load left.
    void LoadSpellData();
    void LoadFiveData();

    [[nodiscard]] const codetables::CodeTable& table() const { return m_table; }

private:
    QGroupBox* addFrame(const char* name, int left, int top, int width, int height);
    void addInputFields();
    void addTableChoice();
    // "双拼方案", the learner's scheme, kept in the settings file that Chordlet reads too.
    void addSchemeChoice(QGroupBox* frame);
    void chooseScheme(int index);
    void addEditButtons();
    // The entries of the typed text, shown before an edit touches them.
    void showEntries();
    [[nodiscard]] CodeKind selected() const;

    ui::Environment m_environment;
    codetables::CodeTable m_table;
    platform::DialogPrompts m_prompts;
    TableEditor m_editor;
    QLineEdit* m_txtChar = nullptr;
    QLineEdit* m_txtCode = nullptr;
    QLabel* m_entriesLabel = nullptr;
    QRadioButton* m_Option1 = nullptr;
    QRadioButton* m_Option2 = nullptr;
    QComboBox* m_schemeBox = nullptr;
};

} // namespace editor
