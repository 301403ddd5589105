// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/ansisum.h"
#include "codetables/tablereader.h"

#include <QList>
#include <QPair>
#include <QString>

#include <algorithm>

// Small code tables for the tests, filled the way the loads fill them.

using Entries = QList<QPair<QString, QString>>; // code field, text

inline codetables::CodeTable shuangpinTable(const Entries& entries)
{
    QString file;
    for (const auto& [code, text] : entries)
        file += code + u':' + text + QStringLiteral("\r\n");
    codetables::CodeTable table;
    (void)codetables::fillShuangpinTable(table, file);
    return table;
}

// A five-stroke table in the order the file keeps: by AnsiSum, largest first, equal sums in the
// order given.
inline codetables::CodeTable fiveStrokeTable(Entries entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return codetables::AnsiSum(a.second) > codetables::AnsiSum(b.second);
    });
    QString file;
    for (const auto& [code, text] : entries)
        file += QStringLiteral("%1:%2:%3\r\n").arg(code, text).arg(codetables::AnsiSum(text));
    codetables::CodeTable table;
    (void)codetables::fillFiveStrokeTable(table, file, codetables::FiveStrokeForm::Blocks);
    return table;
}

inline codetables::CodeTable englishTable()
{
    codetables::CodeTable table;
    codetables::fillEnglishTable(table);
    return table;
}
