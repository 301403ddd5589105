#pragma once

#include "codetables/codetable.h"
#include "editor/logic/editinput.h"
#include "editor/logic/editprompts.h"

#include <QString>

#include <functional>

namespace editor {

// Add, Delete and Change on the editor's code table. Each takes what the user typed and the
// selected table, asks the user to confirm, edits the table and writes it whole to its file below
// the program folder. Input that the file cannot hold is refused before the question; when the
// save fails the table goes back to what it was before the edit, so that it matches the file.
class TableEditor {
public:
    TableEditor(codetables::CodeTable& table, QString programFolder, EditPrompts& prompts);

    // A new entry: appended to the shuangpin table, inserted at its sorted place in the
    // five-stroke table.
    void add(QStringView typedText, QStringView typedCode, CodeKind selected);
    // Deletes every entry of the text.
    void remove(QStringView typedText, CodeKind selected);
    // Gives the first entry of the text the new code.
    void change(QStringView typedText, QStringView typedCode, CodeKind selected);

private:
    // Refuses to edit a table that is not the whole of its file (its load failed), since saving
    // it would replace the file's entries with the few in memory; false when the table is whole.
    bool refuseUnloaded(CodeKind selected);
    // The refusal of input the file cannot hold, shown; false when there is none.
    bool refuseUnwritable(QStringView text, QStringView code);
    // Writes the table; on failure undoes the edit and says so.
    bool save(CodeKind selected, const std::function<void()>& undo);

    codetables::CodeTable& m_table;
    QString m_programFolder;
    EditPrompts& m_prompts;
};

} // namespace editor
