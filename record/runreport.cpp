// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/runreport.h"

#include "record/internal/storedvalues.h"
#include "record/strokeletters.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <map>

namespace record {

namespace {

    // Turns a NULL column into no value, so a run whose accuracy or rate was never stored reports
    // none rather than 0.
    std::optional<double> orNone(const QVariant& value)
    {
        return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
    }

    // Counts for one hand and expected letter across a run's strokes; the reaction sum and count
    // only grow for timed strokes, so reactionCount can be below strokes.
    struct LetterTally {
        qint64 strokes = 0, right = 0, reactionSum = 0, reactionCount = 0;
    };

    // The run's letters and confusions, from its strokes.
    bool readLetters(QSqlDatabase& db, RunReport& report)
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral(
            "SELECT letters, reaction_ms, missed FROM strokes WHERE run_id = ? ORDER BY seq"));
        query.addBindValue(report.runId);
        if (!query.exec())
            return false;
        // Both maps are ordered by key, so `all` and the confusions start in hand-then-letter
        // order, which the stable sorts below keep among equal entries.
        std::map<std::pair<chords::Hand, QChar>, LetterTally> letters;
        std::map<std::tuple<chords::Hand, QChar, QChar>, qint64> confusions;
        auto key = [](const HandLetter& letter) {
            return std::pair { letter.hand, letter.expected };
        };
        while (query.next()) {
            ++report.strokes;
            // A stroke's reaction counts only when it was stored and the stroke was not missed; a
            // missed stroke's letters still count as strokes and as wrong ones.
            const bool timed = !query.value(1).isNull() && !query.value(2).toBool();
            for (const HandLetter& letter : lettersFromText(query.value(0).toString())) {
                // A letter with no expected character adds to no tally and to no confusion.
                if (letter.expected.isNull())
                    continue;
                LetterTally& tally = letters[key(letter)];
                ++tally.strokes;
                // The comparison adds 1 when the typed letter matches and 0 otherwise.
                tally.right += letter.typed == letter.expected;
                if (timed) {
                    tally.reactionSum += storedDuration(query.value(1));
                    ++tally.reactionCount;
                }
                // A confusion needs a typed letter that differs; an expected letter with nothing
                // typed lowers accuracy but names no confusion.
                if (!letter.typed.isNull() && letter.typed != letter.expected)
                    ++confusions[{ letter.hand, letter.expected, letter.typed }];
            }
        }
        QList<RunLetter> all;
        for (const auto& [which, tally] : letters) {
            // The mean is -1 when the letter was never timed; for example, reactions of 300 and
            // 500 ms over two timed strokes give 400.
            all.append({ which.first, which.second, tally.strokes, tally.right,
                tally.reactionCount > 0 ? double(tally.reactionSum) / tally.reactionCount : -1 });
        }
        // Lowest accuracy first, then the larger mean reaction first, so at equal accuracy a
        // never-timed letter (-1) comes after every timed one.
        std::stable_sort(all.begin(), all.end(), [](const RunLetter& a, const RunLetter& b) {
            if (a.accuracy() != b.accuracy())
                return a.accuracy() < b.accuracy();
            return a.meanReactionMs > b.meanReactionMs;
        });
        // Only letters with at least one wrong stroke are taken, the first WeakestShown of the
        // sorted order.
        for (const RunLetter& letter : all) {
            if (letter.right < letter.strokes && report.weakest.size() < RunReport::WeakestShown)
                report.weakest.append(letter);
        }
        // When no letter went wrong every accuracy is 100, so the sort left the slowest first; up
        // to SlowestShown of them are taken, and untimed letters (-1) are left out.
        if (report.weakest.isEmpty()) {
            report.weakestAreSlowest = true;
            for (const RunLetter& letter : all) {
                if (letter.meanReactionMs >= 0 && report.weakest.size() < RunReport::SlowestShown)
                    report.weakest.append(letter);
            }
        }
        for (const auto& [which, count] : confusions) {
            const auto& [hand, expected, typed] = which;
            report.confusions.append({ hand, expected, typed, count });
        }
        // Most frequent first, equal counts staying in key order, then cut to ConfusionsShown.
        std::stable_sort(report.confusions.begin(), report.confusions.end(),
            [](const Confusion& a, const Confusion& b) { return a.count > b.count; });
        if (report.confusions.size() > RunReport::ConfusionsShown)
            report.confusions.resize(RunReport::ConfusionsShown);
        return true;
    }

    // Feeds every stroke of the run, in stroke order, to PractisedItems and keeps the items it
    // builds; fails when the query cannot run or stopped on an error.
    bool readItems(QSqlDatabase& db, RunReport& report)
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral(
            "SELECT expected, typed, right, missed FROM strokes WHERE run_id = ? ORDER BY seq"));
        query.addBindValue(report.runId);
        if (!query.exec())
            return false;
        PractisedItems items;
        while (query.next()) {
            items.addStroke(query.value(0).toString(), query.value(1).toString(),
                query.value(2).toBool(), query.value(3).toBool());
        }
        report.practised = items.items();
        // next() returns false both at the end and on an error, so the error is checked here.
        return !query.lastError().isValid();
    }

    // Sets the run beside up to RecentRuns runs of the same profile, window and kind that started
    // no later than it and have strokes, latest first.
    bool readRecent(QSqlDatabase& db, RunReport& report, qint64 profile, const QString& startedAt,
        const QString& kind)
    {
        QSqlQuery query(db);
        // The concatenation of hands and code kind is compared with `kind`, built the same way in
        // readRunReport; the run itself is excluded by id, while runs started at the same moment
        // are included.
        query.prepare(QStringLiteral(
            "SELECT accuracy_percent, per_minute FROM runs r"
            " WHERE profile_id = ? AND window = ? AND (hands || code_kind) = ? AND id <> ?"
            " AND started_at <= ? AND EXISTS (SELECT 1 FROM strokes s WHERE s.run_id = r.id)"
            " ORDER BY started_at DESC, id DESC LIMIT ?"));
        // The values are bound in the order of the placeholders above.
        for (const QVariant& value :
            { QVariant(profile), QVariant(storedText(report.window)), QVariant(kind),
                QVariant(report.runId), QVariant(startedAt), QVariant(RunReport::RecentRuns) })
            query.addBindValue(value);
        if (!query.exec())
            return false;
        // recentRuns counts every row, but each mean covers only the rows that have that figure:
        // accuracies 90, NULL and 80 give recentRuns 3 and recentAccuracy 85.
        double accuracySum = 0, perMinuteSum = 0;
        int accuracies = 0, perMinutes = 0;
        while (query.next()) {
            ++report.recentRuns;
            if (!query.value(0).isNull()) {
                accuracySum += query.value(0).toDouble();
                ++accuracies;
            }
            if (!query.value(1).isNull()) {
                perMinuteSum += query.value(1).toDouble();
                ++perMinutes;
            }
        }
        if (accuracies > 0)
            report.recentAccuracy = accuracySum / accuracies;
        if (perMinutes > 0)
            report.recentPerMinute = perMinuteSum / perMinutes;
        return true;
    }

} // namespace

// Reads the run's own row, then its letters and recent runs, then for key practice its items; any
// failed read gives no report at all.
std::optional<RunReport> readRunReport(QSqlDatabase& db, qint64 runId)
{
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("SELECT profile_id, window, hands, code_kind, item_count, items, completed,"
                       " accuracy_percent, per_minute, started_at FROM runs WHERE id = ?"));
    query.addBindValue(runId);
    // A failed query and a run id with no row both give none.
    if (!query.exec() || !query.next())
        return std::nullopt;
    RunReport report;
    report.runId = runId;
    const qint64 profile = query.value(0).toLongLong();
    // An unknown stored window falls back to KeyPractice, while an unknown hands or code kind
    // leaves that field empty.
    report.window = fromStoredText<Window>(query.value(1).toString()).value_or(Window::KeyPractice);
    report.hands = fromStoredText<chords::KeyMode>(query.value(2).toString());
    report.codeKind = fromStoredText<codetables::CodeKind>(query.value(3).toString());
    report.itemCount = storedCount(query.value(4));
    report.items = storedCount(query.value(5));
    report.completed = query.value(6).toBool();
    report.accuracy = orNone(query.value(7));
    report.perMinute = orNone(query.value(8));
    const QString startedAt = query.value(9).toString();
    // Built from the raw stored texts so that it equals the concatenation readRecent compares it
    // with.
    const QString kind = query.value(2).toString() + query.value(3).toString();
    // Releases this query's results before the next queries run on the same connection.
    query.finish();
    if (!readLetters(db, report) || !readRecent(db, report, profile, startedAt, kind))
        return std::nullopt;
    if (report.window == Window::KeyPractice && !readItems(db, report))
        return std::nullopt;
    return report;
}

} // namespace record
