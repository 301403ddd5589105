// SPDX-License-Identifier: GPL-3.0-or-later
// One two-key chord through the key practice window: two key-downs and two key-ups through the
// window's key handling, up to the updated caption. Baseline: the same four key events delivered
// to a bare form whose handlers do nothing. The same chord with the practice record on shows what
// recording adds to the key path, and the same chord coached (its quality measured and the verdict
// line given the stroke) what coaching adds. The verdict line writes its words when it is drawn;
// what that costs beside drawing the line is measured on its own at the end.
#include "keypractice/window/captionlabel.h"
#include "keypractice/window/frmkey.h"
#include "keypractice/window/verdictlabel.h"
#include "platform/testing/scripteddialogs.h"
#include "platform/wallclock.h"
#include "record/recorder.h"
#include "record/session.h"
#include "ui/application.h"
#include "ui/fonts.h"
#include "ui/form.h"
#include "ui/testing/keyevents.h"

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace keypractice;
using ui::testing::sendKeyPress;
using ui::testing::sendKeyRelease;

namespace {

constexpr quint32 W = 25, E = 26; // X keycodes

// E goes down 0 to 39 ms after W by the events' own times, a spread that changes from stroke to
// stroke as a learner's does (so the verdict line changes too).
void strikeWE(QWidget* window)
{
    static quint64 at = 0;
    at += 250;
    sendKeyPress(window, Qt::Key_W, W, false, at);
    sendKeyPress(window, Qt::Key_E, E, false, at + at / 250 % 40);
    sendKeyRelease(window, Qt::Key_E, E);
    sendKeyRelease(window, Qt::Key_W, W);
}

// Between strokes the event loop runs: it paints (the verdict line writing its words as it is
// drawn) and handles what the stroke posted. That is not
// part of handling the chord, so it is left out of the time. So are the record's writes: a learner
// strikes a few chords a second, and the writing thread sleeps between its batches; here it would
// otherwise write without pause beside the strokes, a load practice never puts on the machine.
void settle(benchmark::State& state, record::RecordSession* record = nullptr)
{
    state.PauseTiming();
    QCoreApplication::processEvents();
    if (record)
        record->waitForWrites();
    state.ResumeTiming();
}

void BM_KeyEventsToBareForm(benchmark::State& state)
{
    ui::Form form;
    form.setKeyPreview(true);
    form.show();
    for (auto _ : state) {
        strikeWE(&form);
        settle(state);
    }
}

void chordThroughFrmKey(
    benchmark::State& state, record::RecordSession* record, bool coached = false)
{
    platform::testing::ScriptedDialogs dialogs;
    platform::SystemTickCounter ticks;
    platform::TimeOfDayRandom random;
    frmKey window(ui::Environment { &dialogs, &ticks, &random, QString() }, record);
    window.show();
    PracticeRun& run = window.practiceRun();
    run.clickVerdict(coached);
    // Every item is m, so every stroke is right and brings the next one.
    run.setPracticeItems(chords::KeyMode::LeftHand, QStringList(10000, QStringLiteral("m")));
    run.clickStart();
    auto* caption = window.findChild<CaptionLabel*>(QStringLiteral("lblAlph"));
    int strokes = 0;
    for (auto _ : state) {
        strikeWE(&window);
        benchmark::DoNotOptimize(caption->text());
        if (++strokes == 9999) { // the run ends at its last item
            state.PauseTiming();
            run.clickEndExe();
            run.clickStart();
            strokes = 0;
            state.ResumeTiming();
        }
        settle(state, record);
    }
    if (run.rightCount() != strokes)
        state.SkipWithError("a stroke was not judged right");
}

void BM_ChordThroughFrmKey(benchmark::State& state) { chordThroughFrmKey(state, nullptr); }

// With its quality measured and the verdict line under the caption.
void BM_ChordThroughFrmKeyCoached(benchmark::State& state)
{
    chordThroughFrmKey(state, nullptr, true);
}

// Runs `chords` with a new practice record of its own.
template <typename Chords> void withRecord(benchmark::State& state, Chords chords)
{
    QTemporaryDir folder;
    platform::testing::ScriptedDialogs dialogs;
    const platform::SystemWallClock clock;
    record::RecordSession session(
        folder.filePath(QStringLiteral("record.sqlite")), clock, dialogs.prompts());
    if (!session.open())
        state.SkipWithError("the record cannot be opened");
    chords(state, &session);
}

// Every stroke goes to the record's batch; the batches are written on the record's thread.
void BM_ChordThroughFrmKeyRecording(benchmark::State& state)
{
    withRecord(
        state, [](benchmark::State& s, record::RecordSession* r) { chordThroughFrmKey(s, r); });
}

// The same chord through the practice run alone, without the window and its pictures: the logic of
// the key path, with and without the record.
void chordThroughRun(benchmark::State& state, record::RecordSession* record, bool coached = false)
{
    platform::SystemTickCounter ticks;
    record::RunRecorder recorder(record, ticks);
    PracticeRun run(ticks);
    run.clickVerdict(coached);
    run.setRecorder(&recorder);
    run.setPracticeItems(chords::KeyMode::LeftHand, QStringList(10000, QStringLiteral("m")));
    run.clickStart();
    int strokes = 0;
    for (auto _ : state) {
        run.keyDown('W', 1000);
        run.keyDown('E', 1030);
        run.keyUp('E');
        run.keyUp('W');
        if (++strokes == 9999) {
            state.PauseTiming();
            run.clickEndExe();
            run.clickStart();
            strokes = 0;
            if (record)
                record->waitForWrites();
            state.ResumeTiming();
        }
    }
}

void BM_ChordThroughRun(benchmark::State& state) { chordThroughRun(state, nullptr); }

void BM_ChordThroughRunCoached(benchmark::State& state) { chordThroughRun(state, nullptr, true); }

void BM_ChordThroughRunRecording(benchmark::State& state)
{
    withRecord(state, [](benchmark::State& s, record::RecordSession* r) { chordThroughRun(s, r); });
}

// The verdict line of a wrong stroke struck apart, its words written, against drawing the line.
VerdictLine wrongStrokeApart()
{
    VerdictLine line;
    line.judged = true;
    line.struck = { 'W', 'E', 'J' };
    line.quality.missing = { 'K' };
    line.quality.spreadMs = 85;
    line.togetherMs = 50;
    return line;
}

void BM_VerdictWords(benchmark::State& state)
{
    const VerdictLine line = wrongStrokeApart();
    for (auto _ : state)
        benchmark::DoNotOptimize(line.text());
}

void BM_VerdictLineDrawn(benchmark::State& state)
{
    VerdictLabel label;
    label.setFont(ui::kaiti(12, true));
    label.resize(352, 25);
    label.setVerdict(wrongStrokeApart(), Qt::yellow);
    QPixmap picture(label.size());
    for (auto _ : state)
        label.render(&picture);
}

} // namespace

BENCHMARK(BM_VerdictWords)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_VerdictLineDrawn)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_ChordThroughRun)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_ChordThroughRunRecording)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_ChordThroughRunCoached)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_KeyEventsToBareForm)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_ChordThroughFrmKey)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_ChordThroughFrmKeyCoached)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_ChordThroughFrmKeyRecording)->Repetitions(15)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::setUpApplication(app, QStringLiteral("Chordlet"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
