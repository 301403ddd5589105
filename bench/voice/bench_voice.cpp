// SPDX-License-Identifier: GPL-3.0-or-later
// How soon a spoken letter reaches the sound device, and how long the closing window waits for
// the sounds to stop. The device is SDL's disk driver at the pace of a sound card, writing to
// /dev/null; the baseline is the bare start of a thread, the least any playback apart from the
// window's thread costs.

#include "keypractice/logic/voice/modkeyvoice.h"
#include "keypractice/logic/voice/threadregistry.h"
#include "keypractice/logic/voice/voicespeaker.h"
#include "platform/sound/playbackobserver.h"
#include "platform/testing/scripteddialogs.h"

#include <benchmark/benchmark.h>

#include <QHash>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using namespace keypractice;
using namespace keypractice::voice;
using Clock = std::chrono::steady_clock;

namespace {

const QString ProgramFolder = QStringLiteral(CHORDLET_ASSETS);

// Notes when the first samples of each file reach the device.
class FirstSamples final : public platform::PlaybackObserver {
public:
    FirstSamples() { platform::setPlaybackObserver(this); }
    ~FirstSamples() override { platform::setPlaybackObserver(nullptr); }

    void framesHanded(const QString& path, qint64) override
    {
        const auto now = Clock::now();
        {
            const std::scoped_lock lock(m_mutex);
            if (m_times.contains(path))
                return;
            m_times.insert(path, now);
        }
        m_changed.notify_all();
    }

    void clear()
    {
        const std::scoped_lock lock(m_mutex);
        m_times.clear();
    }

    Clock::time_point waitFor(const QString& path)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_times.contains(path); });
        return m_times.value(path);
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    QHash<QString, Clock::time_point> m_times;
};

double seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// The median, the 90th percentile and the largest of the iterations, in milliseconds.
void reportSpread(benchmark::State& state, std::vector<double> values)
{
    if (values.empty())
        return;
    std::ranges::sort(values);
    state.counters["median_ms"] = values[values.size() / 2] * 1000;
    state.counters["p90_ms"] = values[values.size() * 9 / 10] * 1000;
    state.counters["max_ms"] = values.back() * 1000;
}

void stopAll()
{
    endVoiceWorkers();
    while (ThreadRegistry::instance().runningCount() > 0)
        std::this_thread::yield();
}

// Baseline: from asking for a thread to the thread running.
void BM_ThreadStart(benchmark::State& state)
{
    std::vector<double> values;
    for (auto _ : state) {
        Clock::time_point started;
        const auto asked = Clock::now();
        std::thread thread([&started] { started = Clock::now(); });
        thread.join();
        state.SetIterationTime(seconds(started - asked));
        values.push_back(seconds(started - asked));
    }
    reportSpread(state, values);
}

// A letter spoken on one side, as the key-up that judged a right stroke asks for it.
struct Spoken {
    chords::Hand side;
    QChar letter;
};

// From speakLetter for each of `letters` until the last of their first samples is handed to the
// device. The first run of the process is its first playback, which starts SDL's audio.
void speakToFirstSamples(benchmark::State& state, std::initializer_list<Spoken> letters)
{
    platform::testing::ScriptedDialogs dialogs;
    VoiceSpeaker speaker(ProgramFolder, dialogs.prompts());
    FirstSamples firstSamples;
    QStringList paths;
    for (const Spoken& letter : letters)
        paths << voiceFilePath(ProgramFolder, letter.letter);
    std::vector<double> values;
    for (auto _ : state) {
        firstSamples.clear();
        const auto spoken = Clock::now();
        for (const Spoken& letter : letters)
            speaker.speakLetter(letter.side, letter.letter);
        Clock::time_point handed = spoken;
        for (const QString& path : paths)
            handed = std::max(handed, firstSamples.waitFor(path));
        state.SetIterationTime(seconds(handed - spoken));
        values.push_back(seconds(handed - spoken));
        state.PauseTiming();
        stopAll();
        state.ResumeTiming();
    }
    reportSpread(state, values);
}

void BM_FirstPlaybackOfTheProcess(benchmark::State& state)
{
    speakToFirstSamples(state, { { chords::Hand::Left, u'a' } });
}

void BM_SpeakLetterToFirstSample(benchmark::State& state)
{
    speakToFirstSamples(state, { { chords::Hand::Left, u'a' } });
}

// A two-hand stroke: both letters requested, until the later side's first sample.
void BM_TwoHandStrokeToFirstSamples(benchmark::State& state)
{
    speakToFirstSamples(state, { { chords::Hand::Left, u'a' }, { chords::Hand::Right, u'b' } });
}

// The closing window's wait: both sides playing, endVoiceWorkers until it returns.
void BM_CloseWhileBothSidesPlay(benchmark::State& state)
{
    platform::testing::ScriptedDialogs dialogs;
    VoiceSpeaker speaker(ProgramFolder, dialogs.prompts());
    FirstSamples firstSamples;
    const QString left = voiceFilePath(ProgramFolder, QLatin1Char('a'));
    const QString right = voiceFilePath(ProgramFolder, QLatin1Char('b'));
    std::vector<double> values;
    int leftRunning = 0;
    for (auto _ : state) {
        state.PauseTiming();
        firstSamples.clear();
        speaker.speakLetter(chords::Hand::Left, QLatin1Char('a'));
        speaker.speakLetter(chords::Hand::Right, QLatin1Char('b'));
        (void)firstSamples.waitFor(left);
        (void)firstSamples.waitFor(right);
        state.ResumeTiming();
        const auto asked = Clock::now();
        endVoiceWorkers();
        const auto returned = Clock::now();
        leftRunning += ThreadRegistry::instance().runningCount();
        state.SetIterationTime(seconds(returned - asked));
        values.push_back(seconds(returned - asked));
        state.PauseTiming();
        stopAll();
        state.ResumeTiming();
    }
    reportSpread(state, values);
    state.counters["threads_left_running"] = leftRunning;
}

} // namespace

BENCHMARK(BM_FirstPlaybackOfTheProcess)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreadStart)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeakLetterToFirstSample)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoHandStrokeToFirstSamples)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloseWhileBothSidesPlay)
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", "/dev/null");
    qunsetenv("SDL_DISKAUDIODELAY");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
