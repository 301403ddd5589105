// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace record {

// One thread that runs the jobs posted to it, one at a time and in order. Its end runs every job
// still waiting, then joins the thread.
class JobThread {
public:
    using Job = std::function<void()>;

    JobThread();
    ~JobThread();
    JobThread(const JobThread&) = delete;
    JobThread& operator=(const JobThread&) = delete;

    void post(Job job);
    // Returns once every job posted before the call has run.
    void waitIdle();

private:
    void run(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<Job> m_jobs;
    unsigned long long m_posted = 0;
    unsigned long long m_done = 0;
    std::jthread m_thread; // last: it starts once the rest is ready, and stops first
};

} // namespace record
