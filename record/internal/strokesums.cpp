// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/internal/strokesums.h"

#include <QSqlQuery>
#include <QVariant>

#include <initializer_list>

namespace record {

StrokeSums::StrokeSums(const QList<StoredStroke>& batch)
{
    for (const StoredStroke& stroke : batch)
        add(stroke);
}

void StrokeSums::add(const StoredStroke& stroke)
{
    // Every stroke adds to the run-wide counts, whether or not any of its hand letters is counted
    // below.
    ++strokes;
    right += stroke.right;
    items += stroke.itemsDone;
    for (const HandLetter& hand : stroke.letters) {
        // A hand letter with no expected letter adds to no letter row and no confusion.
        if (hand.expected.isNull())
            continue;
        // The first stroke seen for a hand and letter creates its sums, all at zero.
        Letter& sums = letters[{ storedText(hand.hand), QString(hand.expected) }];
        // Overwritten on each stroke, so the last stroke's chord text is the one kept, as
        // addLetters' upsert keeps the newest keys.
        sums.keys = chords::keysText(hand.keys);
        ++sums.strokes;
        const bool typedRight = hand.typed == hand.expected;
        sums.right += typedRight;
        sums.missing += hand.missing;
        sums.extra += hand.extra;
        // The overlap belongs to the whole stroke, so a stroke with letters for both hands adds it
        // to each of them.
        sums.overlap += stroke.overlap;
        // A negative reaction means none was timed; a missed stroke's reaction is not averaged in
        // either.
        if (stroke.reactionMs >= 0 && !stroke.missed) {
            sums.reactionSum += stroke.reactionMs;
            ++sums.reactionCount;
        }
        if (stroke.spreadMs >= 0) {
            sums.spreadSum += stroke.spreadMs;
            ++sums.spreadCount;
        }
        // A wrong letter with nothing typed by that hand counts as a wrong stroke but as no
        // confusion.
        if (!typedRight && !hand.typed.isNull())
            ++confusions[{ storedText(hand.hand), QString(hand.expected), QString(hand.typed) }];
    }
}

namespace {

    // Binds the values by position, in list order, to the prepared statement's `?` marks, so the
    // list must follow the order of the SQL.
    Written<> run(QSqlQuery& query, std::initializer_list<QVariant> values)
    {
        int i = 0;
        for (const QVariant& value : values)
            query.bindValue(i++, value);
        if (query.exec())
            return {};
        return writeFailure(query.lastError());
    }

    // Text for a NOT NULL column: an empty QString binds as NULL.
    QVariant text(const QString& value)
    {
        return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
    }

} // namespace

Written<> SummaryRows::addDay(const QString& day, const StrokeSums& sums, qint64 practiceMs)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO daily (profile_id, day, window, strokes, right, items, practice_ms)"
        " VALUES (?, ?, ?, ?, ?, ?, ?)"
        " ON CONFLICT DO UPDATE SET strokes = strokes + excluded.strokes,"
        " right = right + excluded.right, items = items + excluded.items,"
        " practice_ms = practice_ms + excluded.practice_ms"));
    // A negative practice time adds nothing, so a day's total never falls because of it.
    return run(query,
        { profile, day, window, sums.strokes, sums.right, sums.items,
            std::max<qint64>(0, practiceMs) });
}

Written<> SummaryRows::takeDay(const QString& day, const StrokeSums& sums, qint64 practiceMs)
{
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("UPDATE daily SET strokes = max(0, strokes - ?), right = max(0, right - ?),"
                       " items = max(0, items - ?), practice_ms = max(0, practice_ms - ?)"
                       " WHERE profile_id = ? AND day = ? AND window = ?"));
    // Each total falls by the sums but stops at zero: 5 strokes less 8 leaves 0. A day with no row
    // is updated nowhere, which is not a failure.
    if (Written<> done
        = run(query, { sums.strokes, sums.right, sums.items, practiceMs, profile, day, window });
        !done)
        return done;
    // A row goes only once both strokes and practice time are zero; its right and item counts are
    // not checked.
    query.prepare(QStringLiteral("DELETE FROM daily WHERE profile_id = ? AND day = ? AND window = ?"
                                 " AND strokes = 0 AND practice_ms = 0"));
    return run(query, { profile, day, window });
}

Written<> SummaryRows::addLetters(const StrokeSums& sums)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO letters (profile_id, window, hand, letter, keys, strokes, right, reaction_sum,"
        " reaction_count, spread_sum, spread_count, missing, extra, overlap)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
        " ON CONFLICT DO UPDATE SET keys = excluded.keys, strokes = strokes + excluded.strokes,"
        " right = right + excluded.right, reaction_sum = reaction_sum + excluded.reaction_sum,"
        " reaction_count = reaction_count + excluded.reaction_count,"
        " spread_sum = spread_sum + excluded.spread_sum,"
        " spread_count = spread_count + excluded.spread_count,"
        " missing = missing + excluded.missing, extra = extra + excluded.extra,"
        " overlap = overlap + excluded.overlap"));
    // One upsert for each hand and letter; the first failure returns at once and leaves the
    // remaining rows unwritten, for the caller's transaction to undo.
    for (const auto& [key, letter] : sums.letters) {
        if (Written<> done = run(query,
                { profile, window, key.first, key.second, text(letter.keys), letter.strokes,
                    letter.right, letter.reactionSum, letter.reactionCount, letter.spreadSum,
                    letter.spreadCount, letter.missing, letter.extra, letter.overlap });
            !done)
            return done;
    }
    query.prepare(QStringLiteral(
        "INSERT INTO confusions (profile_id, window, hand, expected, typed, count)"
        " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET count = count + excluded.count"));
    for (const auto& [key, count] : sums.confusions) {
        const auto& [hand, expected, typed] = key;
        if (Written<> done = run(query, { profile, window, hand, expected, typed, count }); !done)
            return done;
    }
    return {};
}

Written<> SummaryRows::takeLetters(const StrokeSums& sums)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "UPDATE letters SET strokes = max(0, strokes - ?), right = max(0, right - ?),"
        " reaction_sum = max(0, reaction_sum - ?), reaction_count = max(0, reaction_count - ?),"
        " spread_sum = max(0, spread_sum - ?), spread_count = max(0, spread_count - ?),"
        " missing = max(0, missing - ?), extra = max(0, extra - ?), overlap = max(0, overlap - ?)"
        " WHERE profile_id = ? AND window = ? AND hand = ? AND letter = ?"));
    // Only existing rows are updated; sums for a letter with no row are dropped, not inserted.
    for (const auto& [key, letter] : sums.letters) {
        if (Written<> done = run(query,
                { letter.strokes, letter.right, letter.reactionSum, letter.reactionCount,
                    letter.spreadSum, letter.spreadCount, letter.missing, letter.extra,
                    letter.overlap, profile, window, key.first, key.second });
            !done)
            return done;
    }
    query.prepare(QStringLiteral(
        "UPDATE confusions SET count = max(0, count - ?)"
        " WHERE profile_id = ? AND window = ? AND hand = ? AND expected = ? AND typed = ?"));
    for (const auto& [key, count] : sums.confusions) {
        const auto& [hand, expected, typed] = key;
        if (Written<> done = run(query, { count, profile, window, hand, expected, typed }); !done)
            return done;
    }
    // Removes every letter row of this profile and window whose strokes came to zero, not only
    // those touched by these sums.
    query.prepare(
        QStringLiteral("DELETE FROM letters WHERE profile_id = ? AND window = ? AND strokes = 0"));
    if (Written<> done = run(query, { profile, window }); !done)
        return done;
    // Likewise every confusion of this profile and window whose count came to zero.
    query.prepare(
        QStringLiteral("DELETE FROM confusions WHERE profile_id = ? AND window = ? AND count = 0"));
    return run(query, { profile, window });
}

} // namespace record
