// SPDX-License-Identifier: GPL-3.0-or-later
#include "article/logic/codehints.h"

namespace article {

CodeHints::CodeHints(const codetables::CodeTable& table)
    : m_table(table)
    , m_index(table)
{
}

const CodeIndex& CodeHints::index()
{
    // A reloaded or changed table no longer matches the index's copies, so the index is built anew
    // before any lookup through index().
    if (!m_index.describes(m_table))
        m_index = CodeIndex(m_table);
    return m_index;
}

QString CodeHints::FindCode(QStringView text)
{
    const qint32 entry = index().firstEntry(text);
    // Reads m_index directly, since index() has just brought it up to date.
    return entry == CodeIndex::NoEntry ? QString() : m_index.code(entry);
}

QString CodeHints::FindFiveCode(QStringView text)
{
    const qint32 entry = index().fiveStrokeEntry(text);
    return entry == CodeIndex::NoEntry ? QString() : m_index.code(entry);
}

std::optional<Piece> CodeHints::findPiece(CodeKind kind, QStringView source, qsizetype from)
{
    return article::findPiece(index(), kind, source, from);
}

QString CodeHints::hint(CodeKind kind, QStringView source, const Piece& piece) const
{
    // Reads m_index without the check, so it relies on the findPiece call that gave the piece
    // having rebuilt it.
    return hintOf(m_index, kind, source, piece);
}

} // namespace article
