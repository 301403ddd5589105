// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/internal/jobthread.h"

namespace record {

JobThread::JobThread()
    : m_thread([this](std::stop_token stop) { run(stop); })
{
}

JobThread::~JobThread()
{
    m_thread.request_stop(); // wakes the thread's wait, which watches the stop token
    m_thread.join();
}

void JobThread::post(Job job)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_jobs.push_back(std::move(job));
        ++m_posted;
    }
    m_changed.notify_all();
}

void JobThread::waitIdle()
{
    std::unique_lock lock(m_mutex);
    const unsigned long long target = m_posted;
    m_changed.wait(lock, [&] { return m_done >= target; });
}

void JobThread::run(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, stop, [&] { return !m_jobs.empty(); });
        if (m_jobs.empty())
            return; // asked to stop, and nothing is left to do
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
        ++m_done;
        m_changed.notify_all();
    }
}

} // namespace record
