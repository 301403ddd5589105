// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypractice/logic/voice/workerthread.h"
#include "platform/prompts.h"

#include <chrono>
#include <memory>

namespace keypractice::voice {

// A worker that starts a new thread for every routine it is given and can stop the last one.
// Its threads run apart from the window's thread; the window's thread only starts and stops them.
class clsThreading {
public:
    using Routine = WorkerThread::Routine;

    // How long Class_Terminate waits for the last thread to end after asking it to stop.
    static constexpr std::chrono::milliseconds StopWait { 250 };

    explicit clsThreading(WorkerThread::Starter starter = WorkerThread::systemStarter(),
        std::chrono::milliseconds stopWait = StopWait);
    // Class_Terminate: the last thread is stopped when its worker ends.
    ~clsThreading();
    clsThreading(const clsThreading&) = delete;
    clsThreading& operator=(const clsThreading&) = delete;

    // Starts a new thread that runs `routine` and remembers it in place of the earlier one, which
    // runs on by itself. A thread that cannot be started is reported through `prompts`.
    void Initialize(Routine routine, platform::Prompts& prompts);

    // Asks the last thread to stop and waits for it up to the stop wait (StopWait unless the
    // worker was given another). One that takes longer is left to end by itself; it is joined at
    // the latest when the process ends.
    void Class_Terminate();

    // Asks the last thread to stop, without waiting.
    void requestStop();

    // Waits until the last thread has ended (true at once when there is none).
    [[nodiscard]] bool waitForLastThread(std::chrono::milliseconds timeout) const;

private:
    WorkerThread::Starter m_starter;
    std::chrono::milliseconds m_stopWait;
    std::shared_ptr<WorkerThread> m_last;
};

} // namespace keypractice::voice
