// SPDX-License-Identifier: GPL-3.0-or-later
#include "article/logic/codeindex.h"

#include "codetables/ansisum.h"

#include <algorithm>
#include <limits>

namespace article {

namespace {

    constexpr int Units = 0x10000;
    constexpr qint32 UnknownSum = std::numeric_limits<qint32>::min();

} // namespace

CodeIndex::CodeIndex(const codetables::CodeTable& table)
    : m_texts(table.Texts)
    , m_codes(table.Codes)
    , m_lastIndex(table.LastIndex)
    , m_kind(table.kind)
{
    m_entries = table.entryCount();
    indexTexts();
    indexBlocks(table);
}

bool CodeIndex::describes(const codetables::CodeTable& table) const
{
    // Every change to the table's lists detaches them from the copies held here, so the same
    // list data means the same entries.
    if (table.Texts.constData() != m_texts.constData()
        || table.Codes.constData() != m_codes.constData() || table.LastIndex != m_lastIndex
        || table.kind != m_kind)
        return false;
    return m_kind != codetables::CodeKind::FiveStroke
        || (table.BlockCount == m_blockCount && table.Blocks == m_blocks);
}

namespace {

    constexpr quint64 NoKey = 0;

    // The units of a text of two to four UTF-16 units, none of them 0, packed into 64 bits; 0 for
    // any other text. Two such texts are equal exactly when their keys are.
    quint64 shortKey(QStringView text)
    {
        if (text.size() < 2 || text.size() > 4)
            return NoKey;
        quint64 key = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const quint64 unit = text[i].unicode();
            if (unit == 0)
                return NoKey;
            key |= unit << (16 * i);
        }
        return key;
    }

    std::size_t slotOf(quint64 key, int shift)
    {
        return std::size_t((key * 0x9E3779B97F4A7C15ULL) >> shift);
    }

} // namespace

void CodeIndex::indexTexts()
{
    m_next.assign(m_entries, NoEntry);
    m_firstOfUnit.assign(Units, NoEntry);
    std::vector<qint32> lastOfUnit(Units, NoEntry);

    qsizetype shortTexts = 0;
    for (qint32 entry = 0; entry < m_entries; ++entry)
        shortTexts += shortKey(m_texts.at(entry)) != NoKey;
    std::size_t slotCount = 16;
    m_shortShift = 60;
    while (slotCount < std::size_t(2 * shortTexts)) {
        slotCount *= 2;
        --m_shortShift;
    }
    m_shortKeys.assign(slotCount, NoKey);
    m_shortFirst.assign(slotCount, NoEntry);
    std::vector<qint32> shortLast(slotCount, NoEntry);
    QHash<QStringView, qint32> lastOfOtherText;

    // The first entry of a text, or the link from the last one found before.
    auto add = [this](qint32& first, qint32& last, qint32 entry) {
        if (first == NoEntry)
            first = entry;
        else
            m_next[last] = entry;
        last = entry;
    };
    for (qint32 entry = 0; entry < m_entries; ++entry) {
        const QStringView text = m_texts.at(entry); // at(): operator[] would detach the copy
        if (text.size() == 1) {
            const char16_t unit = text[0].unicode();
            add(m_firstOfUnit[unit], lastOfUnit[unit], entry);
        } else if (const quint64 key = shortKey(text); key != NoKey) {
            std::size_t slot = slotOf(key, m_shortShift);
            while (m_shortKeys[slot] != NoKey && m_shortKeys[slot] != key)
                slot = (slot + 1) & (slotCount - 1);
            m_shortKeys[slot] = key;
            add(m_shortFirst[slot], shortLast[slot], entry);
        } else {
            auto first = m_firstOfOtherText.find(text);
            if (first == m_firstOfOtherText.end())
                first = m_firstOfOtherText.insert(text, NoEntry);
            add(*first, lastOfOtherText[text], entry);
        }
    }
}

void CodeIndex::indexBlocks(const codetables::CodeTable& table)
{
    // A block index belongs to a five-stroke table only: after a five-stroke load that could not
    // open its file the table holds another kind, and Blocks those of an earlier load.
    m_hasBlocks = m_kind == codetables::CodeKind::FiveStroke && table.BlockCount > 0
        && table.BlockCount < codetables::BlockRecords;
    if (!m_hasBlocks)
        return;
    m_blocks = table.Blocks;
    m_blockCount = table.BlockCount;
    m_unitSums.assign(Units, UnknownSum);

    for (int record = 0; record <= m_blockCount; ++record)
        m_boundSums.push_back(m_blocks[record].Sum);
    std::sort(m_boundSums.begin(), m_boundSums.end());
    m_boundSums.erase(std::unique(m_boundSums.begin(), m_boundSums.end()), m_boundSums.end());
    m_blockAtBound.assign(m_boundSums.size(), -1);
    m_blockAfterBound.assign(m_boundSums.size(), -1);

    auto boundIndex = [this](qint32 sum) {
        return std::lower_bound(m_boundSums.begin(), m_boundSums.end(), sum) - m_boundSums.begin();
    };
    // In ascending order of blocks, so that each sum keeps the smallest block that encloses it.
    for (int block = 0; block < m_blockCount; ++block) {
        const qint32 high = m_blocks[block].Sum;
        const qint32 low = m_blocks[block + 1].Sum;
        if (low > high)
            continue; // an out-of-order table: no sum lies between these two
        const auto from = boundIndex(low);
        const auto to = boundIndex(high);
        for (auto a = from; a <= to; ++a) {
            if (m_blockAtBound[a] < 0)
                m_blockAtBound[a] = block;
            if (a < to && m_blockAfterBound[a] < 0)
                m_blockAfterBound[a] = block;
        }
    }
}

qint32 CodeIndex::firstOfLongerText(QStringView text) const
{
    if (const quint64 key = shortKey(text); key != NoKey)
        return firstOfShortText(key);
    const auto found = m_firstOfOtherText.constFind(text);
    return found == m_firstOfOtherText.cend() ? NoEntry : *found;
}

qint32 CodeIndex::firstOfShortText(quint64 key) const
{
    const std::size_t mask = m_shortKeys.size() - 1;
    for (std::size_t slot = slotOf(key, m_shortShift);; slot = (slot + 1) & mask) {
        if (m_shortKeys[slot] == key)
            return m_shortFirst[slot];
        if (m_shortKeys[slot] == NoKey)
            return NoEntry;
    }
}

qint32 CodeIndex::fiveStrokeEntry(QStringView text) const
{
    if (!m_hasBlocks)
        return NoEntry;
    const qint32 first = firstEntry(text);
    if (first == NoEntry)
        return NoEntry;
    const qint32 sum = sumOf(text);
    for (int block = blockOfSum(sum); block >= 0; ++block) {
        const qint32 entry = firstInBlock(first, block);
        if (entry != NoEntry)
            return entry;
        if (block + 1 >= m_blockCount || m_blocks[block + 1].Sum != sum)
            break;
    }
    return NoEntry;
}

int CodeIndex::blockOfSum(qint32 sum) const
{
    const auto bound = std::lower_bound(m_boundSums.begin(), m_boundSums.end(), sum);
    const auto a = bound - m_boundSums.begin();
    if (bound != m_boundSums.end() && *bound == sum)
        return m_blockAtBound[a];
    if (a == 0 || bound == m_boundSums.end())
        return -1;
    return m_blockAfterBound[a - 1];
}

// The first of the entries chained from `entry` that lies in the block: from its opening entry
// to the opening entry of the next, both included.
qint32 CodeIndex::firstInBlock(qint32 entry, int block) const
{
    const qint32 from = m_blocks[block].Start;
    const qint32 to = std::min(m_blocks[block + 1].Start, m_entries - 1);
    for (; entry != NoEntry && entry <= to; entry = m_next[entry]) {
        if (entry >= from)
            return entry;
    }
    return NoEntry;
}

qint32 CodeIndex::sumOf(QStringView text) const
{
    // The sum adds up per character; a surrogate pair is one character of its own.
    quint32 sum = 0;
    for (const QChar unit : text) {
        if (unit.isSurrogate())
            return codetables::AnsiSum(text);
        qint32& known = m_unitSums[unit.unicode()];
        if (known == UnknownSum)
            known = codetables::AnsiSum(QStringView(&unit, 1));
        sum += quint32(known);
    }
    return qint32(sum);
}

} // namespace article
