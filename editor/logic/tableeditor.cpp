// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/logic/tableeditor.h"

#include "codetables/codefilepath.h"
#include "editor/logic/editmessages.h"
#include "editor/logic/tableedits.h"

#include <utility>

namespace editor {

using codetables::CodeFileLock;
using codetables::FileStamp;

TableEditor::TableEditor(codetables::CodeTable& table, QString dataFolder,
    platform::Prompts& prompts, codetables::LockTiming lockTiming)
    : m_table(table)
    , m_dataFolder(std::move(dataFolder))
    , m_prompts(prompts)
    , m_lockTiming(lockTiming)
{
}

void TableEditor::load(CodeKind selected)
{
    const QString said = codetables::loadMessage(read(selected));
    if (!said.isEmpty())
        m_prompts.showNotice(said);
}

codetables::TableLoad TableEditor::read(CodeKind selected)
{
    // Stamped before it is read: should another editor write between the two, the stamp is the
    // older file's, and the next edit reads the file once more than it needs to, never once less.
    m_stamp = codetables::stampFile(filePath(selected));
    if (selected == CodeKind::FiveStroke)
        return codetables::LoadFiveData(
            m_table, m_dataFolder, codetables::FiveStrokeForm::AnsiSums);
    return codetables::LoadSpellData(m_table, m_dataFolder, m_scheme);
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
    if (tableFull(selected)) {
        m_prompts.showError(fiveStrokeTableFull(codetables::MaxBlockEntries));
        return;
    }
    if (!m_prompts.confirm(addQuestion(selected, key)))
        return;
    editFile(selected, [&](Messages& messages) {
        // The file read again may hold more entries than the table did.
        if (tableFull(selected)) {
            messages << Message { fiveStrokeTableFull(codetables::MaxBlockEntries), true };
            return;
        }
        const bool fiveStroke = selected == CodeKind::FiveStroke;
        const qsizetype index = fiveStroke ? insertByAnsiSum(m_table, key, storedCode(code))
                                           : appendEntry(m_table, key, storedCode(code));
        save(
            selected, [&] { takeOutEntry(m_table, fiveStroke, index); }, messages);
    });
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
    editFile(selected, [&](Messages& messages) {
        const bool fiveStroke = selected == CodeKind::FiveStroke;
        const QList<DeletedEntry> deleted = deleteEntries(m_table, fiveStroke, key);
        save(
            selected, [&] { restoreEntries(m_table, fiveStroke, deleted); }, messages);
    });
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
    editFile(selected, [&](Messages& messages) {
        const qsizetype index = firstEntry(m_table, key);
        if (index < 0) {
            messages << Message { notFound(key) };
            return;
        }
        const QString before = std::exchange(m_table.Codes[index], storedCode(code));
        if (save(
                selected, [&] { m_table.Codes[index] = before; }, messages))
            messages << Message { ChangeDone.toString() };
    });
}

bool TableEditor::refuseUnloaded(CodeKind selected)
{
    if (holdsWhole(selected))
        return false;
    m_prompts.showError(tableNotLoaded(selected, m_scheme));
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

bool TableEditor::tableFull(CodeKind selected) const
{
    return selected == CodeKind::FiveStroke
        && writtenEntries(m_table) >= codetables::MaxBlockEntries;
}

void TableEditor::editFile(CodeKind selected, const std::function<void(Messages&)>& edit)
{
    Messages messages;
    {
        CodeFileLock lock(filePath(selected), m_lockTiming);
        const platform::Result<void, codetables::LockFailure> locked = lock.lock();
        if (locked) {
            if (bringUpToFile(selected, messages))
                edit(messages);
        } else if (locked.failure().busy) {
            messages << Message { TableBusy.toString() };
        } else {
            messages << Message { saveFailed(locked.message()) };
        }
    }
    // Shown with the lock released: another editor may save while the user reads them.
    for (const Message& message : std::as_const(messages)) {
        if (message.error)
            m_prompts.showError(message.text);
        else
            m_prompts.showNotice(message.text);
    }
}

bool TableEditor::bringUpToFile(CodeKind selected, Messages& messages)
{
    const FileStamp now = codetables::stampFile(filePath(selected));
    // A missing file holds no other editor's edits: the save writes it anew, or says why not.
    // A file that cannot be read is never written over, changed or not.
    if (now.state == FileStamp::State::Missing
        || (now.state == FileStamp::State::Read && now == m_stamp))
        return true;
    const QString loadReport = codetables::loadMessage(read(selected));
    const bool whole = m_stamp.state == FileStamp::State::Read && holdsWhole(selected);
    // A warning of the load (a small table) was shown when the window read the table; only a
    // failure that stops the edit is worth telling again.
    if (whole)
        messages << Message { tableReloaded(selected) };
    else if (!loadReport.isEmpty())
        messages << Message { loadReport };
    return whole;
}

bool TableEditor::save(CodeKind selected, const std::function<void()>& undo, Messages& messages)
{
    const platform::SaveResult result = selected == CodeKind::FiveStroke
        ? codetables::SaveFiveData(m_table, m_dataFolder)
        : codetables::SaveSpellData(m_table, m_dataFolder);
    if (result.ok()) {
        m_stamp = codetables::stampFile(filePath(selected));
        return true;
    }
    undo();
    // The system's description after a fixed prefix, with no icon, like every error the system
    // raises while a handler runs.
    messages << Message { saveFailed(result.message()) };
    return false;
}

QString TableEditor::filePath(CodeKind selected) const
{
    return codetables::CodeFilePath(m_dataFolder,
        selected == CodeKind::FiveStroke ? codetables::FiveStrokeFileName.toString()
                                         : codetables::shuangpinFileName(m_scheme));
}

bool TableEditor::holdsWhole(CodeKind selected) const
{
    // A shuangpin table of another scheme (its load failed, the earlier one stayed) is not the
    // file an edit would write.
    return m_table.kind == selected && m_table.complete
        && (selected != CodeKind::Shuangpin || m_table.scheme == m_scheme);
}

} // namespace editor
