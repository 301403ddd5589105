// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/voice/clsthreading.h"

#include "keypractice/logic/voice/threadregistry.h"

#include <system_error>

namespace keypractice::voice {

clsThreading::clsThreading(WorkerThread::Starter starter, std::chrono::milliseconds stopWait)
    : m_starter(std::move(starter))
    , m_stopWait(stopWait)
{
}

clsThreading::~clsThreading() { Class_Terminate(); }

void clsThreading::Initialize(Routine routine, platform::Prompts& prompts)
{
    try {
        auto thread = std::make_shared<WorkerThread>(std::move(routine), m_starter);
        // The registry takes a share of the thread before it becomes the last one, so an earlier
        // thread replaced here keeps an owner until it finishes.
        ThreadRegistry::instance().adopt(thread);
        m_last = std::move(thread);
    } catch (const std::system_error&) {
        // The new thread takes the earlier one's place even when it failed to start.
        m_last.reset();
        prompts.showWarning(QStringLiteral("线程创建失败！"), QStringLiteral("错误"));
    }
}

void clsThreading::Class_Terminate()
{
    // The stop is asked for before the wait, so a routine that watches its token can end within
    // m_stopWait; whether it did is not checked.
    requestStop();
    (void)waitForLastThread(m_stopWait);
}

void clsThreading::requestStop()
{
    if (m_last)
        m_last->requestStop();
}

bool clsThreading::waitForLastThread(std::chrono::milliseconds timeout) const
{
    // Having no last thread, before any start or after a failed one, counts as ended.
    return !m_last || m_last->waitUntilFinished(timeout);
}

} // namespace keypractice::voice
