// SPDX-License-Identifier: GPL-3.0-or-later
// The loads and saves of the shipped 80,000-entry five-stroke table, each against a floor measured
// in the same iteration: the least any load must do (read the file, decode it from GBK, split it
// into lines) and the least any save must do (encode the text to GBK, write it through the same
// atomic file). The counter "ratio" is the operation's time over its floor's.

#include "codetables/codefilepath.h"
#include "codetables/codestore.h"
#include "platform/gbk.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

using namespace codetables;

namespace {

QByteArray shippedFiveStrokeTable()
{
    QFile file(QStringLiteral(CHORDLET_ASSETS_CODE_DIR "/fiveCode.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no shipped fiveCode.txt");
    return file.readAll();
}

// A program folder holding the shipped five-stroke table.
struct Folder {
    QTemporaryDir root;
    QString path;
    QString fiveStrokePath;
    Folder()
        : path(root.path())
    {
        QDir(path).mkpath(QStringLiteral("code"));
        fiveStrokePath = CodeFilePath(path, FiveStrokeFileName);
        QFile file(fiveStrokePath);
        if (!file.open(QIODevice::WriteOnly) || file.write(shippedFiveStrokeTable()) < 0)
            qFatal("cannot write the table");
    }
};

// Times `operation` and `floor` in turn in every iteration; the benchmark's time is the
// operation's.
void compare(benchmark::State& state, const std::function<void()>& operation,
    const std::function<void()>& floor)
{
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> operationTotal {}, floorTotal {};
    for (auto _ : state) {
        const auto start = Clock::now();
        floor();
        const auto between = Clock::now();
        operation();
        const auto end = Clock::now();
        floorTotal += between - start;
        operationTotal += end - between;
        state.SetIterationTime(std::chrono::duration<double>(end - between).count());
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floorTotal.count() * 1000.0 / iterations;
    state.counters["ratio"] = operationTotal.count() / floorTotal.count();
}

void decodeAndSplit(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the table");
    const QStringList lines = platform::decodeGbk(file.readAll()).split(QStringLiteral("\r\n"));
    benchmark::DoNotOptimize(lines.size());
}

void loadFiveData(benchmark::State& state, FiveStrokeForm form)
{
    Folder folder;
    CodeTable table;
    const auto load = [&] {
        if (const QString said = loadMessage(LoadFiveData(table, folder.path, form));
            !said.isEmpty())
            qFatal("%s", qPrintable(said));
    };
    compare(state, load, [&] { decodeAndSplit(folder.fiveStrokePath); });
}

void loadFiveDataBlocks(benchmark::State& state) { loadFiveData(state, FiveStrokeForm::Blocks); }
void loadFiveDataAnsiSums(benchmark::State& state)
{
    loadFiveData(state, FiveStrokeForm::AnsiSums);
}

void saveFiveData(benchmark::State& state)
{
    Folder folder;
    CodeTable table;
    (void)LoadFiveData(table, folder.path, FiveStrokeForm::AnsiSums);
    const QString text = platform::decodeGbk(shippedFiveStrokeTable());
    compare(
        state,
        [&] {
            if (!SaveFiveData(table, folder.path).ok())
                qFatal("save failed");
        },
        [&] {
            if (!platform::replaceFile(folder.fiveStrokePath, platform::encodeGbk(text).value())
                     .ok())
                qFatal("write failed");
        });
}

} // namespace

BENCHMARK(loadFiveDataBlocks)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(loadFiveDataAnsiSums)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(saveFiveData)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
