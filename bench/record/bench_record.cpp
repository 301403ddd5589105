// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a batch of 1,000 strokes into the practice record, in one transaction with the
// summaries they change, against inserting the same rows with a bare prepared statement in one
// transaction into a table of the same shape.
#include "platform/wallclock.h"
#include "record/recordfile.h"
#include "record/writer.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

using namespace record;

namespace {

// Each iteration of both benchmarks writes this many strokes.
constexpr int BatchSize = 1000;

// Strokes of a both-hands run: letters a..z on either hand, one in ten wrong, times that vary.
QList<StoredStroke> batch()
{
    // A fixed seed gives the same batch on every call, so both benchmarks insert identical rows.
    std::mt19937 random(7);
    QList<StoredStroke> strokes;
    for (int i = 0; i < BatchSize; ++i) {
        const QChar left(u'a' + int(random() % 26));
        const QChar right(u'a' + int(random() % 26));
        // About one stroke in ten is wrong. Because the typed letter is redrawn at random, it can
        // still match the right one (1 in 26), so right is taken from comparing the strings, not
        // from this flag.
        const bool wrong = random() % 10 == 0;
        const QChar typedRight = wrong ? QChar(u'a' + int(random() % 26)) : right;
        StoredStroke stroke;
        // Strokes are 900 ms apart: the last, i = 999, is at 899,100 ms.
        stroke.atMs = i * 900;
        stroke.expected = QString(left) + right;
        stroke.typed = QString(left) + typedRight;
        stroke.right = stroke.expected == stroke.typed;
        stroke.keys = { 'A', 'J', 'K' };
        // Reaction times fall in 300 to 1199 ms and spreads in 0 to 79 ms.
        stroke.reactionMs = 300 + random() % 900;
        stroke.spreadMs = random() % 80;
        stroke.itemsDone = stroke.right;
        stroke.letters.append({ chords::Hand::Left, left, left, { 'A', 0 } });
        stroke.letters.append({ chords::Hand::Right, right, typedRight, { 'J', 'K' } });
        strokes.append(stroke);
    }
    return strokes;
}

void BM_WriteBatchWithSummaries(benchmark::State& state)
{
    QTemporaryDir folder;
    const platform::SystemWallClock clock;
    RecordWriter writer(folder.filePath(QStringLiteral("record.sqlite")), clock);
    if (!writer.open().ok())
        return state.SkipWithError("cannot open the record");
    const qint64 profile = writer.currentProfile().valueOr(0);
    const qint64 run = writer.insertRun(profile, RunStart {}, clock.nowUtc()).valueOr(0);
    const QList<StoredStroke> strokes = batch();
    // Sequence numbers carry on across iterations, so the first batch is 1 to 1000, the second
    // 1001 to 2000, and so on.
    int seq = 1;
    for (auto _ : state) {
        if (!writer.appendStrokes(run, seq, strokes, seq * 900))
            return state.SkipWithError("a write failed");
        seq += BatchSize;
    }
}

void BM_BareInsertOfTheSameRows(benchmark::State& state)
{
    QTemporaryDir folder;
    const platform::SystemWallClock clock;
    // Opening the writer first creates the record with its strokes table, which the bare
    // connection below inserts into.
    RecordWriter writer(folder.filePath(QStringLiteral("record.sqlite")), clock);
    if (!writer.open().ok())
        return state.SkipWithError("cannot open the record");
    RecordConnection connection(folder.filePath(QStringLiteral("record.sqlite")));
    if (!connection.db().open())
        return state.SkipWithError("cannot open the record");
    QSqlQuery query(connection.db());
    // SQLite's synchronous setting is per connection, so it is set on this bare connection.
    query.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    const QList<StoredStroke> strokes = batch();
    QSqlQuery insert(connection.db());
    insert.prepare(QStringLiteral(
        "INSERT INTO strokes (run_id, seq, at_ms, expected, typed, right, missed, keys,"
        " reaction_ms, spread_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    int seq = 1;
    for (auto _ : state) {
        // Each batch is one transaction. BEGIN IMMEDIATE takes the write lock at the start, and
        // the COMMIT below ends it.
        query.exec(QStringLiteral("BEGIN IMMEDIATE"));
        for (const StoredStroke& stroke : strokes) {
            // Every row goes to run 1.
            insert.bindValue(0, 1);
            insert.bindValue(1, seq++);
            insert.bindValue(2, stroke.atMs);
            insert.bindValue(3, stroke.expected);
            insert.bindValue(4, stroke.typed);
            insert.bindValue(5, int(stroke.right));
            insert.bindValue(6, int(stroke.missed));
            // keysText turns the key list into the text stored in the keys column.
            insert.bindValue(7, keysText(stroke.keys));
            insert.bindValue(8, stroke.reactionMs);
            insert.bindValue(9, stroke.spreadMs);
            if (!insert.exec())
                return state.SkipWithError("an insert failed");
        }
        query.exec(QStringLiteral("COMMIT"));
    }
}

} // namespace

// Both are measured in milliseconds over ten repetitions, and only the aggregates are reported.
BENCHMARK(BM_BareInsertOfTheSameRows)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WriteBatchWithSummaries)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    // Qt's SQL drivers are loaded as plugins through the application object, so it must exist
    // before any benchmark opens the record.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
