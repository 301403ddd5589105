// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/voice/threadregistry.h"

#include <algorithm>

namespace keypractice::voice {

ThreadRegistry& ThreadRegistry::instance()
{
    static ThreadRegistry registry;
    return registry;
}

void ThreadRegistry::adopt(std::shared_ptr<WorkerThread> thread)
{
    const std::scoped_lock lock(m_mutex);
    joinFinished();
    m_threads.push_back(std::move(thread));
}

int ThreadRegistry::runningCount() const
{
    const std::scoped_lock lock(m_mutex);
    return int(std::ranges::count_if(
        m_threads, [](const auto& thread) { return !thread->hasFinished(); }));
}

void ThreadRegistry::joinFinished()
{
    // A thread whose routine has returned joins at once when its last owner lets it go.
    std::erase_if(m_threads, [](const auto& thread) { return thread->hasFinished(); });
}

ThreadRegistry::~ThreadRegistry()
{
    const std::scoped_lock lock(m_mutex);
    // All asked first, so that they stop side by side rather than one after another.
    for (const auto& thread : m_threads)
        thread->requestStop();
    for (const auto& thread : m_threads)
        thread->join();
}

} // namespace keypractice::voice
