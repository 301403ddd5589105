// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/playbackobserver.h"

#include <atomic>

namespace platform {

namespace {
    // Atomic because the sound device's thread reads it while another thread may set it.
    std::atomic<PlaybackObserver*> g_observer { nullptr };
}

void setPlaybackObserver(PlaybackObserver* observer) { g_observer.store(observer); }

void reportFramesHanded(const QString& path, qint64 frames)
{
    // Loaded once, so the observer called is the one just checked.
    if (PlaybackObserver* observer = g_observer.load())
        observer->framesHanded(path, frames);
}

} // namespace platform
