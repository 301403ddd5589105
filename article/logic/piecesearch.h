// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "article/logic/kindchoice.h"

#include <QString>
#include <QStringView>

#include <algorithm>
#include <optional>

namespace article {

// A target piece of the source text: `length` characters from the 0-based position `start`, and
// the table entries whose code fields make its hint.
struct Piece {
    qsizetype start = 0;
    qsizetype length = 0;
    qint32 entry = -1; // the piece's code field; in English the first character's
    qint32 secondEntry = -1; // English: the second character's, when one joined
    bool capital = false; // English: a capital letter, which is its own hint
    bool space = false; // English: a space closes the piece

    [[nodiscard]] qsizetype end() const { return start + length; }
    friend bool operator==(const Piece&, const Piece&) = default;
};

namespace detail {

    template <typename Lookup> bool hasCode(const Lookup& lookup, qint32 entry)
    {
        return entry >= 0 && !lookup.code(entry).isEmpty();
    }

    inline bool isSpace(const QString& code) { return code.size() == 1 && code[0] == u' '; }

    template <typename Lookup>
    std::optional<Piece> shuangpinPiece(const Lookup& lookup, QStringView source, qsizetype from)
    {
        for (qsizetype at = from; at < source.size(); ++at) {
            const qint32 entry = lookup.firstEntry(source.sliced(at, 1));
            if (hasCode(lookup, entry))
                return Piece { at, 1, entry };
        }
        return std::nullopt;
    }

    template <typename Lookup>
    std::optional<Piece> fiveStrokePiece(const Lookup& lookup, QStringView source, qsizetype from)
    {
        for (qsizetype at = from; at < source.size(); ++at) {
            for (qsizetype n = std::min<qsizetype>(4, source.size() - at); n >= 1; --n) {
                const qint32 entry = lookup.fiveStrokeEntry(source.sliced(at, n));
                if (hasCode(lookup, entry))
                    return Piece { at, n, entry };
            }
        }
        return std::nullopt;
    }

    template <typename Lookup>
    std::optional<Piece> englishPiece(const Lookup& lookup, QStringView source, qsizetype from)
    {
        const qsizetype length = source.size();
        for (qsizetype at = from; at < length; ++at) {
            if (source[at] >= u'A' && source[at] <= u'Z')
                return Piece { at, 1, -1, -1, true };
            const qint32 entry = lookup.firstEntry(source.sliced(at, 1));
            if (entry < 0 || lookup.code(entry).isEmpty())
                continue;
            if (isSpace(lookup.code(entry)) || at + 1 == length)
                return Piece { at, 1, entry };
            const qint32 second = lookup.firstEntry(source.sliced(at + 1, 1));
            if (second < 0 || lookup.code(second).isEmpty())
                return Piece { at, 1, entry };
            const bool space
                = !isSpace(lookup.code(second)) && at + 2 < length && source[at + 2] == u' ';
            return Piece { at, space ? 3 : 2, entry, second, false, space };
        }
        return std::nullopt;
    }

} // namespace detail

// The next target piece of `source` at or after `from`, or nothing when none is left. A lookup
// gives firstEntry(text) (FindCode's entry), fiveStrokeEntry(text) (FindFiveCode's entry), both -1
// for none, and code(entry); an entry with an empty code gives no piece.
//  - Shuangpin: one character with a code.
//  - FiveStroke: the longest run of up to four characters with a code, at the first position
//    that has one.
//  - English: a capital letter alone; else a character of the table, followed by a second one
//    unless the first is a space, and by a space after a second that is not a space: what one
//    chord of both hands and the space bar strikes.
template <typename Lookup>
[[nodiscard]] std::optional<Piece> findPiece(
    const Lookup& lookup, CodeKind kind, QStringView source, qsizetype from)
{
    from = std::max<qsizetype>(from, 0);
    switch (kind) {
    case CodeKind::Shuangpin: return detail::shuangpinPiece(lookup, source, from);
    case CodeKind::FiveStroke: return detail::fiveStrokePiece(lookup, source, from);
    case CodeKind::English: return detail::englishPiece(lookup, source, from);
    }
    return std::nullopt;
}

// The hint of a piece: its code field; in English the codes of its characters, and the space,
// between two bars.
template <typename Lookup>
[[nodiscard]] QString hintOf(
    const Lookup& lookup, CodeKind kind, QStringView source, const Piece& piece)
{
    if (kind != CodeKind::English)
        return lookup.code(piece.entry);
    QString hint = QStringLiteral("|");
    if (piece.capital) {
        hint += source.sliced(piece.start, 1);
    } else {
        hint += lookup.code(piece.entry);
        if (piece.secondEntry >= 0)
            hint += lookup.code(piece.secondEntry);
        if (piece.space)
            hint += u' ';
    }
    hint += u'|';
    return hint;
}

// Whether the input code types the piece whose hint is `hint`: it stands whole between two bars
// in the hint. A five-stroke field longer than six characters holds short codes beside longer
// ones; there, fewer than four letters count only when Space is struck in the same chord.
[[nodiscard]] bool InputMatches(
    QStringView hint, QStringView input, CodeKind kind, bool spaceStruck);

} // namespace article
