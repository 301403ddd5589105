// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/codetable.h"

#include <QStringView>

// The code lookups of the article window done the plain way, as the baseline that the index is
// measured and checked against: the shuangpin and English tables scanned from their first entry
// for every text, a five-stroke text looked for in the one block of at most 401 entries that its
// AnsiSum selects, and on into the next blocks while their opening sums equal it. Same interface
// as article::CodeIndex, for article::findPiece.
class LiteralScans {
public:
    explicit LiteralScans(const codetables::CodeTable& table)
        : m_table(table)
    {
    }

    [[nodiscard]] qint32 firstEntry(QStringView text) const;
    [[nodiscard]] qint32 fiveStrokeEntry(QStringView text) const;
    [[nodiscard]] const QString& code(qint32 entry) const { return m_table.Codes[entry]; }

private:
    const codetables::CodeTable& m_table;
};
