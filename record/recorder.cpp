#include "record/recorder.h"

#include "platform/tickcounter.h"

namespace record {

RunRecorder::RunRecorder(RecordSession* session, const platform::TickCounter& ticks)
    : m_session(session)
    , m_ticks(ticks)
{
    m_flushTimer.setInterval(FlushPeriod);
    QObject::connect(&m_flushTimer, &QTimer::timeout, &m_flushTimer, [this] { flush(); });
}

RunRecorder::~RunRecorder() { abandonRun(); }

qint64 RunRecorder::elapsedMs() const { return platform::ticksBetween(m_startTick, m_ticks.now()); }

void RunRecorder::startRun(const RunStart& run)
{
    abandonRun();
    if (!m_session)
        return;
    m_run = m_session->beginRun(run);
    if (m_run == 0)
        return;
    m_startTick = m_ticks.now();
    m_nextSeq = 1;
    m_batch.reserve(BatchRoom);
    m_flushTimer.start();
}

void RunRecorder::addStroke(Stroke stroke)
{
    if (m_run == 0)
        return;
    stroke.atMs = elapsedMs();
    m_batch.append(std::move(stroke));
    // A full batch goes at once, so that no batch outgrows its room however fast the strokes.
    if (m_batch.size() >= BatchRoom)
        flush();
}

void RunRecorder::flush()
{
    if (m_run == 0)
        return;
    const int count = int(m_batch.size());
    QList<Stroke> batch;
    batch.reserve(BatchRoom);
    m_session->appendStrokes(
        m_run, m_nextSeq, std::exchange(m_batch, std::move(batch)), elapsedMs());
    m_nextSeq += count;
}

void RunRecorder::endRun(const RunEnd& end)
{
    if (m_run == 0)
        return;
    flush();
    m_session->finishRun(m_run, end, elapsedMs());
    m_run = 0;
    m_flushTimer.stop();
}

void RunRecorder::abandonRun()
{
    if (m_run == 0)
        return;
    flush();
    m_run = 0;
    m_flushTimer.stop();
}

} // namespace record
