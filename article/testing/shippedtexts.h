// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "article/logic/kindchoice.h"
#include "article/logic/piecesearch.h"
#include "codetables/codetable.h"

#include <QStringList>

#include <vector>

// The shipped code tables and articles under assets/, for the comparisons of the index with the
// plain scans.

// The table of a code kind, loaded the way the article window loads it.
[[nodiscard]] codetables::CodeTable shippedTable(article::CodeKind kind);

// The texts of the articles of a folder, in the order of their names.
[[nodiscard]] QStringList shippedArticles(article::CodeKind kind);

// The articles of a folder one after the other, cut to `length` characters.
[[nodiscard]] QString articleOfLength(article::CodeKind kind, qsizetype length);

// Every piece of `source`, from the first to the last, into `pieces`.
template <typename Lookup>
void walkPieces(const Lookup& lookup, article::CodeKind kind, QStringView source,
    std::vector<article::Piece>& pieces)
{
    pieces.clear();
    qsizetype from = 0;
    while (const auto piece = article::findPiece(lookup, kind, source, from)) {
        pieces.push_back(*piece);
        from = piece->end();
    }
}

// Every piece of `source`, as a run walks them, keeping none: what the pieces come to is folded
// into one number, so that no step of the walk can be left out.
template <typename Lookup>
[[nodiscard]] quint64 foldPieces(const Lookup& lookup, article::CodeKind kind, QStringView source)
{
    quint64 folded = 0;
    qsizetype from = 0;
    while (const auto piece = article::findPiece(lookup, kind, source, from)) {
        folded = folded * 31 + quint64(piece->end()) * 7 + quint64(piece->entry)
            + quint64(piece->secondEntry);
        from = piece->end();
    }
    return folded;
}

template <typename Lookup>
[[nodiscard]] std::vector<article::Piece> walkPieces(
    const Lookup& lookup, article::CodeKind kind, QStringView source)
{
    std::vector<article::Piece> pieces;
    walkPieces(lookup, kind, source, pieces);
    return pieces;
}

// The first piece where the two walks differ, as text for a failure message; empty when they
// give the same pieces with the same hints.
template <typename Expected, typename Actual>
[[nodiscard]] QString firstDifference(
    const Expected& expected, const Actual& actual, article::CodeKind kind, QStringView source)
{
    const std::vector<article::Piece> want = walkPieces(expected, kind, source);
    const std::vector<article::Piece> got = walkPieces(actual, kind, source);
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        if (i >= want.size() || i >= got.size())
            return QStringLiteral("%1 pieces instead of %2").arg(got.size()).arg(want.size());
        const QString wantHint = article::hintOf(expected, kind, source, want[i]);
        const QString gotHint = article::hintOf(actual, kind, source, got[i]);
        if (!(want[i] == got[i]) || wantHint != gotHint)
            return QStringLiteral("piece %1: %2 (%3, entry %4) instead of %5 (%6, entry %7)")
                .arg(i)
                .arg(source.sliced(got[i].start, got[i].length), gotHint)
                .arg(got[i].entry)
                .arg(source.sliced(want[i].start, want[i].length), wantHint)
                .arg(want[i].entry);
    }
    return {};
}
