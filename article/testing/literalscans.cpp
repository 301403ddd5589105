// SPDX-License-Identifier: GPL-3.0-or-later
#include "article/testing/literalscans.h"

#include "codetables/ansisum.h"

// Scans Texts from index 0 through LastIndex inclusive and returns the first index whose text
// equals `text`, or -1, so a text listed twice always resolves to its lower index.
qint32 LiteralScans::firstEntry(QStringView text) const
{
    for (qint32 i = 0; i <= m_table.LastIndex; ++i) {
        if (m_table.Texts[i] == text)
            return i;
    }
    return -1;
}

qint32 LiteralScans::fiveStrokeEntry(QStringView text) const
{
    const codetables::CodeTable& t = m_table;
    // The upper bound on BlockCount keeps Blocks[b + 1] within the array for every b below
    // BlockCount; a table of another kind, or one with no blocks, finds nothing.
    if (t.kind != codetables::CodeKind::FiveStroke || t.BlockCount <= 0
        || t.BlockCount >= codetables::BlockRecords)
        return -1;
    const qint32 w = codetables::AnsiSum(text);
    int j = -1;
    // Block b spans the sums from Blocks[b].Sum down to Blocks[b + 1].Sum, and the first block
    // whose span holds w is taken: with opening sums 900, 500 and w = 500, block 0.
    for (int b = 0; b < t.BlockCount; ++b) {
        if (t.Blocks[b].Sum >= w && w >= t.Blocks[b + 1].Sum) {
            j = b;
            break;
        }
    }
    if (j < 0)
        return -1;
    // Each block is scanned through the next block's first entry inclusive, and the scan moves on
    // only while that next block opens with the same sum w.
    for (int b = j;; ++b) {
        for (qint32 k = t.Blocks[b].Start; k <= t.Blocks[b + 1].Start && k <= t.LastIndex; ++k) {
            if (t.Texts[k] == text)
                return k;
        }
        if (b + 1 >= t.BlockCount || t.Blocks[b + 1].Sum != w)
            return -1;
    }
}
