// SPDX-License-Identifier: GPL-3.0-or-later
// Dealing 10,000 items of the weakest strokes from a record of a heavy year (365 days x 30 runs x
// 100 strokes, about 1.1 million strokes) against dealing 10,000 random items plus one read of
// the same record's per-letter summary: the weighting reads the summary, never the strokes.
#include "keypractice/logic/itemrules.h"
#include "keypractice/logic/weakstrokes.h"
#include "platform/randomsource.h"
#include "platform/wallclock.h"
#include "record/reader.h"
#include "record/testing/generatedrecord.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace keypractice;

namespace {

// Both benchmarks deal this many items per iteration, so the gap between them is the weighting,
// not the count.
constexpr int Items = 10000;

// The members are built in declaration order, so the temporary folder exists before path is taken
// from it; the folder and the file in it go away when this object is destroyed.
struct YearRecord {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("year.sqlite"));

    YearRecord()
    {
        const auto start = std::chrono::steady_clock::now();
        // The record is 365 days of 30 runs of 100 strokes; an empty message means it was written,
        // and any other message ends the process, since neither benchmark can run without it.
        const QString error = record::testing::generateRecord(
            path, { 365, 30, 100, QDate::currentDate(), false, 1 })
                                  .message();
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::exit(1);
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::fprintf(stderr, "a year of practice generated in %.1f s\n", took.count());
    }
};

// The function-local static builds the record on the first call only, and main makes that call
// before any benchmark runs, so the generation time is in no timing.
YearRecord& year()
{
    static YearRecord made;
    return made;
}

// A new reader is opened on each call, so both benchmarks pay the same open and read. The summary
// is that of the first profile; with no profile, value(0) gives a default profile.
QList<record::LetterSummary> readSummary()
{
    record::RecordReader reader(year().path);
    if (!reader.open())
        std::exit(1);
    const QList<record::Profile> profiles = reader.profiles();
    return reader.letters(profiles.value(0).id, record::Window::KeyPractice);
}

void BM_RandomItemsAndOneRead(benchmark::State& state)
{
    platform::TimeOfDayRandom random;
    for (auto _ : state) {
        const QList<record::LetterSummary> letters = readSummary();
        benchmark::DoNotOptimize(letters.size());
        const QStringList items = randomItems(Items, chords::KeyMode::BothHands, random);
        benchmark::DoNotOptimize(items.size());
    }
}

void BM_WeakestStrokes(benchmark::State& state)
{
    platform::TimeOfDayRandom random;
    for (auto _ : state) {
        const QList<record::LetterSummary> letters = readSummary();
        // When the plan does not come from the record, the benchmark is marked skipped with an
        // error rather than timing a fallback.
        const WeakPlan plan = weakPlan(letters, chords::KeyMode::BothHands, 1000);
        if (!plan.fromRecord)
            state.SkipWithError("the generated record holds no key practice");
        const QStringList items = dealWeakItems(plan, Items, chords::KeyMode::BothHands, random);
        benchmark::DoNotOptimize(items.size());
    }
}

} // namespace

// Nine repetitions each, reporting only their aggregates, such as mean, median and deviation.
BENCHMARK(BM_RandomItemsAndOneRead)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_WeakestStrokes)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    // The application object exists before the record is generated, and the year is forced here so
    // its generation stays outside the timings.
    QCoreApplication app(argc, argv);
    (void)year();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
