// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/voice/workerthread.h"

namespace keypractice::voice {

// The thread starts in the member initialiser; the mutex and the condition variable come before
// m_thread, so they exist before the body can use them.
WorkerThread::WorkerThread(Routine routine, const Starter& starter)
    : m_thread(starter([this, routine = std::move(routine)](std::stop_token stop) {
        routine(std::move(stop));
        {
            const std::scoped_lock lock(m_mutex);
            // The flag is set under the lock and notified after it, so a waiter cannot miss the
            // change between its check and its wait.
            m_finished = true;
        }
        m_finishedChanged.notify_all();
    }))
{
}

void WorkerThread::requestStop() { m_thread.request_stop(); }

void WorkerThread::join()
{
    // A thread already joined is not joinable, so a second join does nothing.
    if (m_thread.joinable())
        m_thread.join();
}

bool WorkerThread::hasFinished() const
{
    const std::scoped_lock lock(m_mutex);
    return m_finished;
}

bool WorkerThread::waitUntilFinished(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_finishedChanged.wait_for(lock, timeout, [this] { return m_finished; });
}

WorkerThread::Starter WorkerThread::systemStarter()
{
    return [](std::function<void(std::stop_token)> body) { return std::jthread(std::move(body)); };
}

} // namespace keypractice::voice
