// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recorder.h"

#include "platform/tickcounter.h"

#include <utility>

namespace record {

RunRecorder::RunRecorder(RecordSession* session, const platform::TickCounter& ticks)
    : m_session(session)
    , m_ticks(ticks)
{
    m_flushTimer.setInterval(FlushPeriod);
    // The timer is also the connection's context object, so the lambda is cut off when the member
    // timer is destroyed with the recorder; between runs flush returns at once.
    QObject::connect(&m_flushTimer, &QTimer::timeout, &m_flushTimer, [this] { flush(); });
}

RunRecorder::~RunRecorder() { abandonRun(); }

qint64 RunRecorder::elapsedMs() const { return platform::ticksBetween(m_startTick, m_ticks.now()); }

// Once stopPracticeTime has fixed an end, that end is returned; until then practice time runs with
// elapsedMs.
qint64 RunRecorder::practiceMs() const { return m_practiceEndMs.value_or(elapsedMs()); }

void RunRecorder::stopPracticeTime()
{
    // Only the first call in a run sets the end; later calls keep it, and outside a run nothing
    // happens.
    if (m_run != 0 && !m_practiceEndMs)
        m_practiceEndMs = elapsedMs();
}

void RunRecorder::startRun(const RunStart& run)
{
    // An open run is flushed and left unfinished before any of its state is reset for the new one.
    abandonRun();
    if (!m_session)
        return;
    m_run = m_session->beginRun(run);
    // A handle of 0 means the session made no run: the recorder stays idle and ignores strokes and
    // flushes.
    if (m_run == 0)
        return;
    m_startTick = m_ticks.now();
    m_practiceEndMs.reset();
    // Sequence numbers start at 1 in each run, which strokeCount relies on (m_nextSeq - 1 strokes
    // already handed over).
    m_nextSeq = 1;
    m_progress = {};
    m_waits.restart();
    m_batch.reserve(BatchRoom);
    m_flushTimer.start();
}

void RunRecorder::addStroke(StoredStroke stroke)
{
    if (m_run == 0)
        return;
    stroke.atMs = elapsedMs();
    // A reaction that WaitRule calls a wait moves to waitMs; for example, reactionMs 4000 judged a
    // wait becomes waitMs 4000 with reactionMs -1.
    if (stroke.reactionMs >= 0 && !stroke.missed && m_waits.isWait(stroke.reactionMs))
        stroke.waitMs = std::exchange(stroke.reactionMs, -1);
    m_batch.append(std::move(stroke));
    // A full batch goes at once, so that no batch outgrows its room however fast the strokes.
    if (m_batch.size() >= BatchRoom)
        flush();
}

void RunRecorder::flush()
{
    if (m_run == 0)
        return;
    // Counted before the exchange empties m_batch: with m_nextSeq 1 and 30 strokes, this batch
    // holds 1 to 30 and the next starts at 31.
    const int count = int(m_batch.size());
    // The new list gets the full room, so the key path never waits for it to grow. An empty batch
    // is still handed over with the current practice time and progress.
    QList<StoredStroke> batch;
    batch.reserve(BatchRoom);
    m_session->appendStrokes(
        m_run, m_nextSeq, std::exchange(m_batch, std::move(batch)), practiceMs(), m_progress);
    m_nextSeq += count;
}

void RunRecorder::endRun(const RunEnd& end, bool reported)
{
    if (m_run == 0)
        return;
    // Set before the last flush, so that batch carries the run's final counts.
    m_progress = end.progress;
    flush();
    RecordSession::ReportReceiver receiver;
    if (reported) {
        // Only a weak reference is held, so a report arriving after the recorder is gone is
        // dropped; the listener is looked up when the report arrives.
        receiver = [self = std::weak_ptr(m_self)](const RunReport& report) {
            if (const auto recorder = self.lock(); recorder && (*recorder)->m_reportListener)
                (*recorder)->m_reportListener(report);
        };
    }
    m_session->finishRun(m_run, end, practiceMs(), std::move(receiver));
    m_run = 0;
    m_flushTimer.stop();
}

void RunRecorder::abandonRun()
{
    if (m_run == 0)
        return;
    flush();
    // Flushed first so the last strokes are written before the run is left unfinished.
    m_session->leaveRun(m_run);
    m_run = 0;
    m_flushTimer.stop();
}

} // namespace record
