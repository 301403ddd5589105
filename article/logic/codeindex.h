// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/codetable.h"

#include <QHash>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace article {

// Answers the two code lookups of the article window without scanning the table, with the entry
// that the scans would take, on any table, sorted or not:
//  - firstEntry: the first entry whose text equals the given text (FindCode's scan of the whole
//    table from entry 0);
//  - fiveStrokeEntry: the first entry whose text equals the given text inside the block of the
//    five-stroke block index that the text's AnsiSum selects (FindFiveCode's scan of at most 401
//    entries). A text whose sum equals the block's lower boundary is looked for on into the
//    following blocks while their opening sums equal it, since entries of one sum may straddle a
//    block boundary.
// The index keeps shallow copies of the table's lists, so it stays valid whatever happens to the
// table; describes() tells whether the table still is the one it was built from.
class CodeIndex {
public:
    static constexpr qint32 NoEntry = -1;

    CodeIndex() = default;
    explicit CodeIndex(const codetables::CodeTable& table);

    // False once the table has been reloaded or changed since the index was built.
    [[nodiscard]] bool describes(const codetables::CodeTable& table) const;

    [[nodiscard]] qint32 firstEntry(QStringView text) const
    {
        return text.size() == 1 ? m_firstOfUnit[text[0].unicode()] : firstOfLongerText(text);
    }
    // NoEntry for every text unless the table is a five-stroke table with its block index.
    [[nodiscard]] qint32 fiveStrokeEntry(QStringView text) const;

    [[nodiscard]] const QString& code(qint32 entry) const { return m_codes[entry]; }
    [[nodiscard]] qint32 entryCount() const { return m_entries; }

private:
    void indexTexts();
    void indexBlocks(const codetables::CodeTable& table);
    [[nodiscard]] qint32 firstOfLongerText(QStringView text) const;
    [[nodiscard]] qint32 firstOfShortText(quint64 key) const;
    [[nodiscard]] int blockOfSum(qint32 sum) const;
    [[nodiscard]] qint32 firstInBlock(qint32 entry, int block) const;
    [[nodiscard]] qint32 sumOf(QStringView text) const;

    QStringList m_texts;
    QStringList m_codes;
    qint32 m_lastIndex = -1;
    qint32 m_entries = 0;
    std::optional<codetables::CodeKind> m_kind;

    // The first entry of each text, and from each entry the next one of the same text (ascending).
    // A text of one UTF-16 unit is found by that unit; one of two to four units, none of them 0,
    // by its units packed into 64 bits, in an open-addressed table without pointers to follow;
    // any other text (empty, longer, or holding a 0) in a hash of views into m_texts.
    std::vector<qint32> m_firstOfUnit;
    std::vector<quint64> m_shortKeys; // 0: an empty slot
    std::vector<qint32> m_shortFirst;
    int m_shortShift = 64;
    QHash<QStringView, qint32> m_firstOfOtherText;
    std::vector<qint32> m_next;

    // The block index as loaded, and the smallest block whose bounding sums enclose a sum:
    // m_boundSums are the distinct sums of the block records, ascending; a sum equal to
    // m_boundSums[a] falls in m_blockAtBound[a], one between m_boundSums[a] and m_boundSums[a + 1]
    // in m_blockAfterBound[a] (-1: in none).
    bool m_hasBlocks = false;
    std::array<codetables::CodeBlock, codetables::BlockRecords> m_blocks {};
    qint16 m_blockCount = 0;
    std::vector<qint32> m_boundSums;
    std::vector<int> m_blockAtBound;
    std::vector<int> m_blockAfterBound;

    // The AnsiSum of each UTF-16 unit, worked out when first needed.
    mutable std::vector<qint32> m_unitSums;
};

} // namespace article
