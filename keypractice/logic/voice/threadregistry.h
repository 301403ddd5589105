// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypractice/logic/voice/workerthread.h"

#include <memory>
#include <mutex>
#include <vector>

namespace keypractice::voice {

// Owns every worker thread of the process until it has finished, so that none outlives the
// program: at the end of the process the threads still running are asked to stop and joined.
class ThreadRegistry {
public:
    [[nodiscard]] static ThreadRegistry& instance();

    // Keeps `thread` until it has finished; joins the threads that have finished meanwhile.
    void adopt(std::shared_ptr<WorkerThread> thread);
    [[nodiscard]] int runningCount() const;

    ~ThreadRegistry();

private:
    ThreadRegistry() = default;
    void joinFinished();

    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<WorkerThread>> m_threads;
};

} // namespace keypractice::voice
