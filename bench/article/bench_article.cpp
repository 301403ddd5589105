// SPDX-License-Identifier: GPL-3.0-or-later
// Walking every piece of a 3,000-character article in each code kind, through the index of the
// article window against the plain scans of the table (literalscans.h), both timed in every
// iteration. Before timing, both walks are compared piece by piece; the run stops at the first
// difference. Counters: literal_us and index_us, the mean time of one walk, and ratio, the plain
// scans' time over the index's. The index's build is timed against the load of its table.

#include "article/logic/codeindex.h"
#include "article/testing/literalscans.h"
#include "article/testing/shippedtexts.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace article;

namespace {

constexpr qsizetype ArticleLength = 3000;
// Walks timed per repetition: each walks the article both ways, and the plain scans take long
// enough that letting the library pick the count by the index's time would take hours.
constexpr benchmark::IterationCount Walks = 40;

struct KindData {
    codetables::CodeTable table;
    QString text;
};

KindData& data(CodeKind kind)
{
    static KindData kinds[codetables::CodeKinds];
    KindData& entry = kinds[int(kind)];
    if (entry.text.isEmpty()) {
        entry.table = shippedTable(kind);
        entry.text = articleOfLength(kind, ArticleLength);
    }
    return entry;
}

void checkSamePieces(CodeKind kind)
{
    const KindData& kindData = data(kind);
    const QString difference = firstDifference(
        LiteralScans(kindData.table), CodeIndex(kindData.table), kind, kindData.text);
    if (!difference.isEmpty()) {
        std::fprintf(stderr, "%s: the index and the plain scans differ at %s\n",
            qPrintable(articleFolderName(kind)), qPrintable(difference));
        std::exit(1);
    }
}

void walkArticle(benchmark::State& state, CodeKind kind)
{
    checkSamePieces(kind);
    const KindData& kindData = data(kind);
    const LiteralScans literal(kindData.table);
    const CodeIndex index(kindData.table);
    // The walks keep no list of pieces, as a run keeps none; checkSamePieces has compared them.
    const std::size_t pieceCount = walkPieces(index, kind, kindData.text).size();
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> literalTotal {}, indexTotal {};
    for (auto _ : state) {
        const auto start = Clock::now();
        const quint64 literalFold = foldPieces(literal, kind, kindData.text);
        benchmark::DoNotOptimize(literalFold);
        const auto between = Clock::now();
        const quint64 indexFold = foldPieces(index, kind, kindData.text);
        benchmark::DoNotOptimize(indexFold);
        const auto end = Clock::now();
        if (literalFold != indexFold) {
            state.SkipWithError("the two walks came to different pieces");
            return;
        }
        literalTotal += between - start;
        indexTotal += end - between;
        state.SetIterationTime(std::chrono::duration<double>(end - between).count());
    }
    const double iterations = double(state.iterations());
    state.counters["pieces"] = double(pieceCount);
    state.counters["literal_us"] = literalTotal.count() * 1e6 / iterations;
    state.counters["index_us"] = indexTotal.count() * 1e6 / iterations;
    state.counters["ratio"] = literalTotal.count() / indexTotal.count();
}

void BM_ShuangpinArticle(benchmark::State& state) { walkArticle(state, CodeKind::Shuangpin); }
void BM_FiveStrokeArticle(benchmark::State& state) { walkArticle(state, CodeKind::FiveStroke); }
void BM_EnglishArticle(benchmark::State& state) { walkArticle(state, CodeKind::English); }

// What the index adds to every change of code kind: its build, against the table's own load.
void buildIndex(benchmark::State& state, CodeKind kind)
{
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> loadTotal {}, buildTotal {};
    for (auto _ : state) {
        const auto start = Clock::now();
        const codetables::CodeTable table = shippedTable(kind);
        const auto between = Clock::now();
        const CodeIndex index(table);
        benchmark::DoNotOptimize(index.entryCount());
        const auto end = Clock::now();
        loadTotal += between - start;
        buildTotal += end - between;
        state.SetIterationTime(std::chrono::duration<double>(end - between).count());
    }
    const double iterations = double(state.iterations());
    state.counters["load_ms"] = loadTotal.count() * 1e3 / iterations;
    state.counters["build_over_load"] = buildTotal.count() / loadTotal.count();
}

void BM_IndexShuangpinTable(benchmark::State& state) { buildIndex(state, CodeKind::Shuangpin); }
void BM_IndexFiveStrokeTable(benchmark::State& state) { buildIndex(state, CodeKind::FiveStroke); }

} // namespace

BENCHMARK(BM_ShuangpinArticle)
    ->UseManualTime()
    ->Iterations(Walks)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FiveStrokeArticle)
    ->UseManualTime()
    ->Iterations(Walks)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_EnglishArticle)
    ->UseManualTime()
    ->Iterations(Walks)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_IndexShuangpinTable)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_IndexFiveStrokeTable)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
