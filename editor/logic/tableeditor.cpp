#include "editor/logic/tableeditor.h"

#include "codetables/codestore.h"
#include "editor/logic/editmessages.h"
#include "editor/logic/tableedits.h"

#include <utility>

namespace editor {

TableEditor::TableEditor(codetables::CodeTable& table, QString programFolder, EditPrompts& prompts)
    : m_table(table)
    , m_programFolder(std::move(programFolder))
    , m_prompts(prompts)
{
}

void TableEditor::add(QStringView typedText, QStringView typedCode, CodeKind selected)
{
    const QString text = trimInput(typedText);
    const QString code = trimInput(typedCode);
    if (text.isEmpty() || code.isEmpty()) {
        m_prompts.showError(AddMissing.toString());
        return;
    }
    const QString key = keyText(text, selected);
    if (refuseUnloaded(selected) || refuseUnwritable(key, code))
        return;
    const bool fiveStroke = selected == CodeKind::FiveStroke;
    if (fiveStroke && writtenEntries(m_table) >= codetables::MaxBlockEntries) {
        m_prompts.showError(fiveStrokeTableFull(codetables::MaxBlockEntries));
        return;
    }
    if (!m_prompts.confirm(addQuestion(selected, key)))
        return;
    const qsizetype index = fiveStroke ? insertByAnsiSum(m_table, key, storedCode(code))
                                       : appendEntry(m_table, key, storedCode(code));
    save(selected, [&] { takeOutEntry(m_table, fiveStroke, index); });
}

void TableEditor::remove(QStringView typedText, CodeKind selected)
{
    const QString text = trimInput(typedText);
    if (text.isEmpty()) {
        m_prompts.showError(DeleteMissing.toString());
        return;
    }
    const QString key = keyText(text, selected);
    if (refuseUnloaded(selected))
        return;
    if (!m_prompts.confirm(deleteQuestion(selected, key)))
        return;
    const bool fiveStroke = selected == CodeKind::FiveStroke;
    const QList<DeletedEntry> deleted = deleteEntries(m_table, fiveStroke, key);
    save(selected, [&] { restoreEntries(m_table, fiveStroke, deleted); });
}

void TableEditor::change(QStringView typedText, QStringView typedCode, CodeKind selected)
{
    const QString text = trimInput(typedText);
    const QString code = trimInput(typedCode);
    if (text.isEmpty() || code.isEmpty()) {
        m_prompts.showError(ChangeMissing.toString());
        return;
    }
    const QString key = keyText(text, selected);
    // The text is only looked for; the code is what goes into the file.
    if (refuseUnloaded(selected) || refuseUnwritable({}, code))
        return;
    if (!m_prompts.confirm(changeQuestion(selected, key)))
        return;
    const qsizetype index = firstEntry(m_table, key);
    if (index < 0) {
        m_prompts.showNotice(notFound(key));
        return;
    }
    const QString before = std::exchange(m_table.Codes[index], storedCode(code));
    if (save(selected, [&] { m_table.Codes[index] = before; }))
        m_prompts.showNotice(ChangeDone.toString());
}

bool TableEditor::refuseUnloaded(CodeKind selected)
{
    if (m_table.kind == selected && m_table.complete)
        return false;
    m_prompts.showError(tableNotLoaded(selected));
    return true;
}

bool TableEditor::refuseUnwritable(QStringView text, QStringView code)
{
    QString refusal = unwritableInput(text, TextField);
    if (refusal.isEmpty())
        refusal = unwritableInput(code, CodeField);
    if (refusal.isEmpty())
        return false;
    m_prompts.showError(refusal);
    return true;
}

bool TableEditor::save(CodeKind selected, const std::function<void()>& undo)
{
    const platform::SaveResult result = selected == CodeKind::FiveStroke
        ? codetables::SaveFiveData(m_table, m_programFolder)
        : codetables::SaveSpellData(m_table, m_programFolder);
    if (result.ok())
        return true;
    undo();
    // The system's description after a fixed prefix, with no icon, like every error the system
    // raises while a handler runs.
    m_prompts.showNotice(saveFailed(result.error));
    return false;
}

} // namespace editor
