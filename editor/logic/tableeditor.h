// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/codefilelock.h"
#include "codetables/codestore.h"
#include "codetables/codetable.h"
#include "codetables/filestamp.h"
#include "editor/logic/editinput.h"
#include "platform/prompts.h"

#include <QList>
#include <QString>

#include <functional>

namespace editor {

// Add, Delete and Change on the editor's code table. Each takes what the user typed and the
// selected table, asks the user to confirm, edits the table and writes it whole to its file below
// the program folder. Input that the file cannot hold is refused before the question; when the
// save fails the table goes back to what it was before the edit, so that it matches the file.
//
// Other editors (windows of this program or of another run of it) may change the same file: an
// edit starts from the file as it is. Under the file's lock, from reading to writing, it reads
// the file again when another editor changed it since this table was read or written, and says
// so, so that it never writes an old copy over another editor's edit.
class TableEditor {
public:
    TableEditor(codetables::CodeTable& table, QString dataFolder, platform::Prompts& prompts,
        codetables::LockTiming lockTiming = {});

    // The window's loads: fill the table from the selected file and keep what the file held. What
    // went wrong is told as a notice.
    void load(CodeKind selected);
    // The shuangpin scheme whose table the shuangpin loads and edits work on; the next load reads
    // it.
    void setScheme(codetables::ShuangpinScheme scheme) { m_scheme = scheme; }
    [[nodiscard]] codetables::ShuangpinScheme scheme() const { return m_scheme; }

    // A new entry: appended to the shuangpin table, inserted at its sorted place in the
    // five-stroke table.
    void add(QStringView typedText, QStringView typedCode, CodeKind selected);
    // Deletes every entry of the text.
    void remove(QStringView typedText, CodeKind selected);
    // Gives the first entry of the text the new code.
    void change(QStringView typedText, QStringView typedCode, CodeKind selected);

private:
    // Fills the table from the selected file and keeps what the file held; how the load went.
    codetables::TableLoad read(CodeKind selected);

    // What an edit tells the user once the file's lock is released, in order.
    struct Message {
        QString text;
        bool error = false; // an input refused, else a notice
    };
    using Messages = QList<Message>;

    // Refuses to edit a table that is not the whole of its file (its load failed), since saving
    // it would replace the file's entries with the few in memory; false when the table is whole.
    bool refuseUnloaded(CodeKind selected);
    // The refusal of input the file cannot hold, shown; false when there is none.
    bool refuseUnwritable(QStringView text, QStringView code);
    // The refusal to add to a five-stroke table that the practice program could no longer read.
    [[nodiscard]] bool tableFull(CodeKind selected) const;

    // Runs `edit` on the table brought up to its file, holding the file's lock, and then shows
    // the messages.
    void editFile(CodeKind selected, const std::function<void(Messages&)>& edit);
    // Reads the file again if it changed since the table was read or written; false when the
    // table cannot be brought up to it (the file cannot be read now, or no longer fills a whole
    // table), and the edit must not go on.
    bool bringUpToFile(CodeKind selected, Messages& messages);
    // Writes the table; on failure undoes the edit and says so.
    bool save(CodeKind selected, const std::function<void()>& undo, Messages& messages);

    [[nodiscard]] QString filePath(CodeKind selected) const;
    // The table holds the whole of the selected file (for shuangpin, the chosen scheme's).
    [[nodiscard]] bool holdsWhole(CodeKind selected) const;

    codetables::CodeTable& m_table;
    QString m_dataFolder;
    platform::Prompts& m_prompts;
    codetables::LockTiming m_lockTiming;
    // What the file held when the table was last read from it or written to it.
    codetables::FileStamp m_stamp;
    codetables::ShuangpinScheme m_scheme = codetables::ShuangpinScheme::Ziranma;
};

} // namespace editor
