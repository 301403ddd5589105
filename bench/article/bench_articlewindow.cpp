// SPDX-License-Identifier: GPL-3.0-or-later
// The article window on large articles, offscreen, with every event handled after each step.
//
// BM_Stroke: one typed piece (the chord, its colouring of rtbOri and the update of rtbInp, and the
// window's handling of what they queued), on a 3,000-character article against a 3 MB one. The
// 3 MB article is timed twice: at its start, and at its end, where the piece search has skipped
// ~3 MB of English text that has no shuangpin code, so rtbOri's colours and rtbInp's text lie at
// the far end of the article. A 3 MB article of one single line is timed too, at its start.
// Counters: short_us, long_start_us, long_end_us, single_line_us per piece, and the ratios of the
// long articles' figures to the short one's.
//
// BM_Load: picking an article in the list until the window has shown it, for the largest article
// the window accepts (ArticleBound bytes of Chinese in GBK, and of English), against the
// 3,000-character article. Counters: short_ms, largest_ms, largest_english_ms, ratio.

#include "article/logic/articlefile.h"
#include "article/testing/chordstrokes.h"
#include "article/testing/shippedtexts.h"
#include "article/window/frmword.h"
#include "platform/gbk.h"
#include "platform/testing/scripteddialogs.h"
#include "platform/testing/scriptedtime.h"
#include "ui/application.h"
#include "ui/filelistbox.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace article;

namespace {

using Clock = std::chrono::steady_clock;

constexpr qsizetype ShortLength = 3000;
constexpr qsizetype LongBytes = 3'000'000;
constexpr int TimedPieces = 200;

[[noreturn]] void fail(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::exit(1);
}

// Lines of `text` repeated until their GBK bytes reach `bytes`.
QByteArray repeatedTo(const QString& text, qsizetype bytes)
{
    const QByteArray unit = platform::encodeGbk(text + QStringLiteral("\r\n")).value();
    QByteArray all;
    all.reserve(bytes + unit.size());
    while (all.size() + unit.size() <= bytes)
        all += unit;
    return all;
}

// `text` without its line ends, repeated on one line until its GBK bytes reach `bytes`.
QByteArray oneLineOf(QString text, qsizetype bytes)
{
    text.remove(u'\r');
    text.remove(u'\n');
    const QByteArray unit = platform::encodeGbk(text).value();
    QByteArray line;
    while (line.size() + unit.size() <= bytes)
        line += unit;
    return line;
}

QByteArray gbk(const QString& text) { return platform::encodeGbk(text).value(); }

// A program folder with the shipped shuangpin table and the articles to time.
class ProgramFolder {
public:
    ProgramFolder()
    {
        QDir root(m_root.path());
        root.mkpath(QStringLiteral("code"));
        root.mkpath(QStringLiteral("Spellfile"));
        if (!QFile::copy(QStringLiteral(CHORDLET_ASSETS "/code/SpellCode.txt"),
                root.filePath(QStringLiteral("code/SpellCode.txt"))))
            fail(QStringLiteral("cannot copy the shuangpin table"));
        const QString chinese = articleOfLength(CodeKind::Shuangpin, ShortLength);
        const QString english = shippedArticles(CodeKind::English).join(QStringLiteral("\r\n"));
        write(QStringLiteral("short.txt"), gbk(chinese));
        write(QStringLiteral("long_start.txt"), repeatedTo(chinese, LongBytes));
        write(QStringLiteral("long_end.txt"),
            repeatedTo(english, LongBytes - gbk(chinese).size()) + gbk(chinese));
        write(QStringLiteral("largest.txt"), repeatedTo(chinese, ArticleBound));
        write(QStringLiteral("largest_english.txt"), repeatedTo(english, ArticleBound));
        write(QStringLiteral("single_line.txt"), oneLineOf(chinese, LongBytes));
    }
    [[nodiscard]] QString path() const { return m_root.path(); }

private:
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_root.filePath(QStringLiteral("Spellfile/") + name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            fail(QStringLiteral("cannot write ") + file.fileName());
    }

    QTemporaryDir m_root;
};

ProgramFolder& programFolder()
{
    static ProgramFolder folder;
    return folder;
}

// An article window over the program folder, shown, its shuangpin table loaded.
struct Window {
    Window()
    {
        const QString said = codetables::loadMessage(
            loadCodeTable(CodeKind::Shuangpin, table, programFolder().path()));
        if (!said.isEmpty())
            fail(said);
        window = std::make_unique<frmWord>(
            ui::Environment { &dialogs, &ticks, &random, programFolder().path() }, nullptr, table);
        window->show();
        QCoreApplication::processEvents();
    }

    void pick(const QString& name)
    {
        auto* list = window->findChild<ui::FileListBox*>(QStringLiteral("mFile"));
        const auto found = list->findItems(name, Qt::MatchExactly);
        if (found.isEmpty())
            fail(QStringLiteral("no article ") + name);
        list->setCurrentItem(found.first());
        emit list->fileClicked();
        QCoreApplication::processEvents();
        if (!dialogs.texts().isEmpty())
            fail(QStringLiteral("picking ") + name + QStringLiteral(": ") + dialogs.texts().last());
    }

    // Strikes the first code of the piece on show; the piece is typed.
    void typePiece()
    {
        ArticleRun& run = window->articleRun();
        const QString code = run.hint().split(u'|', Qt::SkipEmptyParts).value(0);
        const QList<int> keys = chordKeys(code);
        for (int key : keys)
            run.keyDown(key);
        for (int key : keys)
            run.keyUp(key);
        QCoreApplication::processEvents();
    }

    codetables::CodeTable table;
    platform::testing::ScriptedDialogs dialogs;
    platform::testing::ManualTickCounter ticks { 1000 };
    platform::testing::ScriptedRandom random;
    std::unique_ptr<frmWord> window;
};

// Mean time of one piece over TimedPieces pieces typed from the start of a run on `name`.
double pieceSeconds(const QString& name, int pieces = TimedPieces)
{
    Window window;
    window.pick(name);
    window.window->articleRun().clickStart();
    QCoreApplication::processEvents();
    if (!window.window->articleRun().runActive())
        fail(QStringLiteral("no run on ") + name);
    const auto start = Clock::now();
    for (int i = 0; i < pieces; ++i)
        window.typePiece();
    const auto end = Clock::now();
    if (window.window->articleRun().typedCount() < pieces)
        fail(QStringLiteral("the pieces were not typed on ") + name);
    return std::chrono::duration<double>(end - start).count() / pieces;
}

void BM_Stroke(benchmark::State& state)
{
    double shortTotal = 0, startTotal = 0, endTotal = 0, lineTotal = 0;
    for (auto _ : state) {
        const double shortPiece = pieceSeconds(QStringLiteral("short.txt"));
        const double startPiece = pieceSeconds(QStringLiteral("long_start.txt"));
        const double endPiece = pieceSeconds(QStringLiteral("long_end.txt"));
        const double linePiece = pieceSeconds(QStringLiteral("single_line.txt"));
        shortTotal += shortPiece;
        startTotal += startPiece;
        endTotal += endPiece;
        lineTotal += linePiece;
        state.SetIterationTime(endPiece);
    }
    const double iterations = double(state.iterations());
    state.counters["short_us"] = shortTotal * 1e6 / iterations;
    state.counters["long_start_us"] = startTotal * 1e6 / iterations;
    state.counters["long_end_us"] = endTotal * 1e6 / iterations;
    state.counters["start_ratio"] = startTotal / shortTotal;
    state.counters["end_ratio"] = endTotal / shortTotal;
    state.counters["single_line_us"] = lineTotal * 1e6 / iterations;
    state.counters["single_line_ratio"] = lineTotal / shortTotal;
}

double loadSeconds(const QString& name)
{
    Window window;
    const auto start = Clock::now();
    window.pick(name);
    const auto end = Clock::now();
    if (window.window->articleRun().sourceText().isEmpty())
        fail(QStringLiteral("nothing loaded from ") + name);
    return std::chrono::duration<double>(end - start).count();
}

void BM_Load(benchmark::State& state)
{
    double shortTotal = 0, largestTotal = 0, englishTotal = 0;
    for (auto _ : state) {
        const double shortLoad = loadSeconds(QStringLiteral("short.txt"));
        const double largestLoad = loadSeconds(QStringLiteral("largest.txt"));
        const double englishLoad = loadSeconds(QStringLiteral("largest_english.txt"));
        shortTotal += shortLoad;
        largestTotal += largestLoad;
        englishTotal += englishLoad;
        state.SetIterationTime(largestLoad);
    }
    const double iterations = double(state.iterations());
    state.counters["short_ms"] = shortTotal * 1e3 / iterations;
    state.counters["largest_ms"] = largestTotal * 1e3 / iterations;
    state.counters["largest_english_ms"] = englishTotal * 1e3 / iterations;
    state.counters["ratio"] = largestTotal / shortTotal;
}

} // namespace

BENCHMARK(BM_Stroke)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Load)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::setUpApplication(app, QStringLiteral("Chordlet"));
    benchmark::Initialize(&argc, argv);
    programFolder(); // written before the first timing
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
