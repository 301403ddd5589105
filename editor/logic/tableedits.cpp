// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/logic/tableedits.h"

#include "codetables/ansisum.h"

#include <utility>

namespace editor {

namespace {

    // Lists longer than the table hold no entries past LastIndex; new entries go right after it.
    void cutToEntries(codetables::CodeTable& table, bool fiveStroke)
    {
        // One past LastIndex is the entry count; for example, LastIndex 3 keeps four entries in
        // each list, so an insert or append lands right after the last real entry.
        const qsizetype entries = table.LastIndex + 1;
        table.Texts.resize(entries);
        table.Codes.resize(entries);
        // Only a five-stroke table keeps a sum per entry; appendEntry passes false, so the
        // shuangpin path leaves AnsiSums alone.
        if (fiveStroke)
            table.AnsiSums.resize(entries);
    }

} // namespace

qsizetype insertByAnsiSum(codetables::CodeTable& table, const QString& text, const QString& code)
{
    // Cutting first makes the scan below stop at the last real entry, so a new entry with the
    // smallest sum goes right after it.
    cutToEntries(table, true);
    // Worked example: with sums 195, -10544, -20319 and -28470 and a new sum of -28470, every
    // entry passes the >= test, so place becomes 4 and the new entry follows the equal one.
    const qint32 sum = codetables::AnsiSum(text);
    qsizetype place = 0;
    // A deleted entry keeps its slot with the sum 0 but is not in the file: going by its sum
    // could put the new entry out of order among the entries that are.
    while (place < table.Texts.size()
        && (table.Codes.at(place).isEmpty() || table.AnsiSums.at(place) >= sum))
        ++place;
    table.Texts.insert(place, text);
    table.Codes.insert(place, code);
    table.AnsiSums.insert(place, sum);
    // LastIndex keeps counting the entries, so a later cutToEntries keeps the new one.
    ++table.LastIndex;
    return place;
}

qsizetype appendEntry(codetables::CodeTable& table, const QString& text, const QString& code)
{
    cutToEntries(table, false);
    table.Texts.append(text);
    table.Codes.append(code);
    // After the cut, the list's end is LastIndex + 1, so the pre-incremented value is the appended
    // entry's index.
    return ++table.LastIndex;
}

void takeOutEntry(codetables::CodeTable& table, bool fiveStroke, qsizetype index)
{
    // Undoes insertByAnsiSum or appendEntry: `index` must lie inside every list, and LastIndex
    // drops by the one entry removed.
    table.Texts.removeAt(index);
    table.Codes.removeAt(index);
    if (fiveStroke)
        table.AnsiSums.removeAt(index);
    --table.LastIndex;
}

QList<DeletedEntry> deleteEntries(codetables::CodeTable& table, bool fiveStroke, QStringView key)
{
    QList<DeletedEntry> deleted;
    const qsizetype entries = table.entryCount();
    for (qsizetype i = 0; i < entries; ++i) {
        if (table.Texts.at(i) != key)
            continue;
        // The slot is emptied rather than removed, so later entries keep their indexes and
        // restoreEntries can put each record back by index; the sum stays 0 unless the step below
        // fills it.
        DeletedEntry entry { i, std::exchange(table.Texts[i], {}),
            std::exchange(table.Codes[i], {}), 0 };
        // AnsiSums may be shorter than Texts, so the index is checked before the sum is read.
        if (fiveStroke && i < table.AnsiSums.size())
            entry.sum = std::exchange(table.AnsiSums[i], 0);
        deleted.append(std::move(entry));
    }
    return deleted;
}

void restoreEntries(
    codetables::CodeTable& table, bool fiveStroke, const QList<DeletedEntry>& deleted)
{
    for (const DeletedEntry& entry : deleted) {
        // This puts each record back at its stored index, which holds only while no entry has been
        // inserted or removed since deleteEntries.
        table.Texts[entry.index] = entry.text;
        table.Codes[entry.index] = entry.code;
        if (fiveStroke && entry.index < table.AnsiSums.size())
            table.AnsiSums[entry.index] = entry.sum;
    }
}

qsizetype firstEntry(const codetables::CodeTable& table, QStringView key)
{
    const qsizetype entries = table.entryCount();
    // This is a linear scan in table order, so with duplicate texts the lowest index wins.
    for (qsizetype i = 0; i < entries; ++i) {
        if (table.Texts.at(i) == key)
            return i;
    }
    return -1;
}

qsizetype writtenEntries(const codetables::CodeTable& table)
{
    qsizetype count = 0;
    const qsizetype entries = table.entryCount();
    for (qsizetype i = 0; i < entries; ++i)
        count += !table.Codes.at(i).isEmpty();
    return count;
}

} // namespace editor
