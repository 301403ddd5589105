// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/records.h"
#include "record/session.h"
#include "record/waitrule.h"

#include <QList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace platform {
class TickCounter;
}

namespace record {

// The recording of one window's runs. A stroke is only appended to a batch; the batch goes to the
// record's writing thread every FlushPeriod during a run, when it is full, at the run's end and
// when the window closes, so that a program that is killed loses at most the strokes of the last
// period. A run stays unfinished in the record until it ends, with the progress it had made. The
// time before a stroke is kept as its reaction only when WaitRule finds it one.
class RunRecorder {
public:
    static constexpr std::chrono::milliseconds FlushPeriod { 5000 };
    // Strokes a batch has room for from the start, and holds at most: more than a period of the
    // fastest practice (360 a minute), so that the key path never waits for the list to grow.
    static constexpr qsizetype BatchRoom = 1024;

    // Without a session, nothing is recorded.
    RunRecorder(RecordSession* session, const platform::TickCounter& ticks);
    // A run still open is handed over as it stands, unfinished.
    ~RunRecorder();
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // Whether a run is open and recorded.
    [[nodiscard]] bool recording() const { return m_run != 0; }

    // A run starts: recorded from now until endRun or abandonRun. A run still open is abandoned.
    void startRun(const RunStart& run);
    // A judged stroke; its time in the run is taken now.
    void addStroke(StoredStroke stroke);
    // How far the run has come, written with the next batch.
    void setProgress(const RunProgress& progress) { m_progress = progress; }
    // Hands the strokes so far to the writing thread.
    void flush();
    // The run ends; with `reported`, its report is read once the end is written and handed to
    // the report listener later, on this thread.
    void endRun(const RunEnd& end, bool reported = false);
    using ReportListener = std::function<void(const RunReport&)>;
    void setReportListener(ReportListener listener) { m_reportListener = std::move(listener); }
    // The run stops without its end (the window closes): what it has is kept, unfinished.
    void abandonRun();

    // The run's practice time ends now, though the run goes on until endRun: the time after (the
    // period a fixed-speed run waits after its last item's own) counts in neither its time nor the
    // day's, nor in its speed. Its strokes keep their own times.
    void stopPracticeTime();

    // Milliseconds since the run started.
    [[nodiscard]] qint64 elapsedMs() const;
    // Of those, the run's practice time: up to stopPracticeTime when it was called.
    [[nodiscard]] qint64 practiceMs() const;
    // The strokes of the run so far, and of them those not yet handed over.
    [[nodiscard]] int strokeCount() const { return m_nextSeq - 1 + int(m_batch.size()); }
    [[nodiscard]] int pendingCount() const { return int(m_batch.size()); }

private:
    RecordSession* m_session;
    const platform::TickCounter& m_ticks;
    RecordSession::RunHandle m_run = 0;
    quint32 m_startTick = 0;
    std::optional<qint64> m_practiceEndMs;
    int m_nextSeq = 1;
    QList<StoredStroke> m_batch;
    RunProgress m_progress;
    WaitRule m_waits;
    ReportListener m_reportListener;
    // Gone with the recorder, so that a report that comes later finds no one.
    std::shared_ptr<const RunRecorder*> m_self = std::make_shared<const RunRecorder*>(this);
    QTimer m_flushTimer;
};

} // namespace record
