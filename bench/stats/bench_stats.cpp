// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window's first full paint (constructed, shown, and events processed until it has
// painted) on a heavy year of practice, 365 days of 30 runs of 100 strokes (about 1.1 million
// strokes, generated once per process), against the same on an empty record; both are timed in
// every iteration, each with a session already open as the program has it. Counters: empty_ms
// and year_ms, the mean time of one first paint, and ratio, the year's over the empty record's.
// The window opens on the summaries the record keeps and a page of runs, so the ratio stays
// small however long the record grows.
#include "platform/testing/scripteddialogs.h"
#include "platform/wallclock.h"
#include "record/session.h"
#include "record/testing/generatedrecord.h"
#include "stats/window/statswindow.h"
#include "ui/application.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// The records, made once: an empty one (a session has opened it) and a heavy year.
struct Records {
    QTemporaryDir folder;
    QString empty = folder.filePath(QStringLiteral("empty.sqlite"));
    QString year = folder.filePath(QStringLiteral("year.sqlite"));

    Records()
    {
        platform::SystemWallClock clock;
        platform::testing::ScriptedDialogs dialogs;
        if (!record::RecordSession(empty, clock, dialogs.prompts()).open())
            fail(QStringLiteral("the empty record cannot be made"));
        const auto start = std::chrono::steady_clock::now();
        const QString error = record::testing::generateRecord(
            year, { 365, 30, 100, QDate::currentDate(), false, 1 })
                                  .message();
        if (!error.isEmpty())
            fail(error);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::fprintf(stderr, "a year of practice generated in %.1f s\n", took.count());
    }

    [[noreturn]] static void fail(const QString& why)
    {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        std::exit(1);
    }
};

Records& records()
{
    static Records made;
    return made;
}

// Watches for the first paint of a window or of anything in it.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget* window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            painted = painted || widget == m_window || m_window->isAncestorOf(widget);
        }
        return false;
    }

private:
    QWidget* m_window;
};

// Seconds from the window's construction to the end of its first paint.
double firstPaint(const QString& path)
{
    platform::SystemWallClock clock;
    platform::testing::ScriptedDialogs dialogs;
    record::RecordSession session(path, clock, dialogs.prompts());
    if (!session.open())
        Records::fail(session.message());
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    {
        stats::StatsWindow window(session, clock, dialogs);
        PaintWatch watch(&window);
        window.show();
        while (!watch.painted)
            QCoreApplication::processEvents();
        // What the paint posted (the charts' scenes) is part of showing the window.
        QCoreApplication::processEvents();
    }
    const std::chrono::duration<double> took = Clock::now() - start;
    if (!dialogs.messages.isEmpty())
        Records::fail(dialogs.texts().join(u'\n'));
    return took.count();
}

void BM_FirstPaint(benchmark::State& state)
{
    const Records& made = records();
    double emptyTotal = 0, yearTotal = 0;
    for (auto _ : state) {
        const double empty = firstPaint(made.empty);
        const double year = firstPaint(made.year);
        emptyTotal += empty;
        yearTotal += year;
        state.SetIterationTime(year);
    }
    const double iterations = double(state.iterations());
    state.counters["empty_ms"] = emptyTotal * 1e3 / iterations;
    state.counters["year_ms"] = yearTotal * 1e3 / iterations;
    state.counters["ratio"] = yearTotal / emptyTotal;
}

} // namespace

BENCHMARK(BM_FirstPaint)
    ->UseManualTime()
    ->Iterations(10)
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
    records(); // before the first timing
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
