// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/testing/framerecorder.h"

namespace platform::testing {

// Becomes the process's one observer; a later recorder replaces it, and destroying either clears
// it.
FrameRecorder::FrameRecorder() { setPlaybackObserver(this); }

FrameRecorder::~FrameRecorder() { setPlaybackObserver(nullptr); }

void FrameRecorder::framesHanded(const QString& path, qint64 frames)
{
    {
        const std::scoped_lock lock(m_mutex);
        // Overwritten rather than summed, because each report gives the total handed so far.
        m_frames[path] = frames;
    }
    // Notified after the lock is released, so a woken waiter can take the mutex at once.
    m_changed.notify_all();
}

qint64 FrameRecorder::frames(const QString& path) const
{
    const std::scoped_lock lock(m_mutex);
    return m_frames.value(path);
}

bool FrameRecorder::waitForFrames(
    const QString& path, qint64 atLeast, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    // The predicate is checked before waiting and at every wake, so a count already reached
    // returns at once.
    return m_changed.wait_for(lock, timeout, [&] { return m_frames.value(path) >= atLeast; });
}

} // namespace platform::testing
