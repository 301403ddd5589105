// SPDX-License-Identifier: GPL-3.0-or-later
// Add, Delete and Change on the shipped five-stroke table, each with its save, against the least
// any save of the same table must do: encode its text to GBK and write it through the same atomic
// file. Both are timed in every iteration; the counter "ratio" is the edit's time over the floor's.

#include "codetables/codefilepath.h"
#include "codetables/codestore.h"
#include "editor/logic/tableeditor.h"
#include "platform/gbk.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

using namespace codetables;
using codetables::CodeKind;

namespace {

// Says Yes to every question; an error would make the figures meaningless.
class YesPrompts final : public platform::Prompts {
public:
    bool confirm(const QString&) override { return true; }
    void showError(const QString& text) override { qFatal("%s", qPrintable(text)); }
    void showNotice(const QString&) override { }
};

// A program folder holding the shipped five-stroke table, and the table loaded from it.
struct Folder {
    QTemporaryDir root;
    QString path = root.path();
    QString fiveStrokePath;
    CodeTable loaded;

    Folder()
    {
        QFile shipped(QStringLiteral(CHORDLET_ASSETS_CODE_DIR "/fiveCode.txt"));
        QDir(path).mkpath(QStringLiteral("code"));
        fiveStrokePath = CodeFilePath(path, FiveStrokeFileName);
        if (!shipped.open(QIODevice::ReadOnly)
            || !platform::replaceFile(fiveStrokePath, shipped.readAll()).ok())
            qFatal("cannot copy the shipped table");
        const QString said = loadMessage(LoadFiveData(loaded, path, FiveStrokeForm::AnsiSums));
        if (!said.isEmpty())
            qFatal("%s", qPrintable(said));
    }

    [[nodiscard]] QString fileText() const
    {
        QFile file(fiveStrokePath);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read the table");
        return platform::decodeGbk(file.readAll());
    }
};

using Edit = std::function<void(editor::TableEditor&)>;

// Each iteration starts from the loaded table, not timed, then times the floor and the edit.
void compare(benchmark::State& state, const Edit& edit)
{
    Folder folder;
    YesPrompts prompts;
    CodeTable table = folder.loaded;
    editor::TableEditor editor(table, folder.path, prompts);
    // The floor writes what the edit writes.
    edit(editor);
    const QString written = folder.fileText();

    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> editTotal {}, floorTotal {};
    for (auto _ : state) {
        table = folder.loaded;
        table.Texts.detach();
        table.Codes.detach();
        table.AnsiSums.detach();

        const auto start = Clock::now();
        if (!platform::replaceFile(folder.fiveStrokePath, platform::encodeGbk(written).value())
                 .ok())
            qFatal("write failed");
        const auto between = Clock::now();
        edit(editor);
        const auto end = Clock::now();
        floorTotal += between - start;
        editTotal += end - between;
        state.SetIterationTime(std::chrono::duration<double>(end - between).count());
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floorTotal.count() * 1000.0 / iterations;
    state.counters["ratio"] = editTotal.count() / floorTotal.count();
}

void add(benchmark::State& state)
{
    compare(state, [](editor::TableEditor& editor) {
        editor.add(u"双打练习", u"cruu", CodeKind::FiveStroke);
    });
}

void remove(benchmark::State& state)
{
    compare(
        state, [](editor::TableEditor& editor) { editor.remove(u"中国", CodeKind::FiveStroke); });
}

void change(benchmark::State& state)
{
    compare(state,
        [](editor::TableEditor& editor) { editor.change(u"国", u"lgyi", CodeKind::FiveStroke); });
}

} // namespace

BENCHMARK(add)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(remove)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(change)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
