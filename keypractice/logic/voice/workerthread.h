// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace keypractice::voice {

// A thread that runs one routine to its end. It can be asked to stop, which the routine watches
// through its stop token; it is never killed. Destroying it asks it to stop and joins it.
class WorkerThread {
public:
    using Routine = std::function<void(std::stop_token)>;
    // Starts a system thread that runs the given body; throws std::system_error when the system
    // cannot start one.
    using Starter = std::function<std::jthread(std::function<void(std::stop_token)>)>;

    WorkerThread(Routine routine, const Starter& starter);
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void requestStop();
    // Waits for the routine to return, however long it takes.
    void join();
    [[nodiscard]] bool hasFinished() const;
    // Waits until the routine has returned; false when `timeout` passes first.
    [[nodiscard]] bool waitUntilFinished(std::chrono::milliseconds timeout) const;

    // Starts threads the ordinary way.
    [[nodiscard]] static Starter systemStarter();

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_finishedChanged;
    bool m_finished = false;
    // Last, so that it is joined before the state it signals goes.
    std::jthread m_thread;
};

} // namespace keypractice::voice
