// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/codetable.h"

#include <QString>

namespace editor {

// The changes the three edits make to a code table in memory. An entry with an empty code is not
// written to the file (the editor's mark of a deleted entry).

// Inserts a five-stroke entry at its place in the falling order of AnsiSums: after every written
// entry whose sum is greater than or equal to its own, before the first whose sum is smaller.
// Returns its index.
qsizetype insertByAnsiSum(codetables::CodeTable& table, const QString& text, const QString& code);

// Appends an entry at the end of the table, as the shuangpin table keeps new entries. Returns its
// index.
qsizetype appendEntry(codetables::CodeTable& table, const QString& text, const QString& code);

// Takes out the entry at `index` again, moving the ones after it down.
void takeOutEntry(codetables::CodeTable& table, bool fiveStroke, qsizetype index);

// An entry as it was before Delete emptied it.
struct DeletedEntry {
    qsizetype index = 0;
    QString text;
    QString code;
    qint32 sum = 0;
};

// Empties the text and code (and in a five-stroke table the sum) of every entry whose text is
// `key`, and returns them as they were.
QList<DeletedEntry> deleteEntries(codetables::CodeTable& table, bool fiveStroke, QStringView key);
void restoreEntries(
    codetables::CodeTable& table, bool fiveStroke, const QList<DeletedEntry>& deleted);

// The lowest index whose text is `key`, or -1.
[[nodiscard]] qsizetype firstEntry(const codetables::CodeTable& table, QStringView key);

// The entries a save writes.
[[nodiscard]] qsizetype writtenEntries(const codetables::CodeTable& table);

} // namespace editor
