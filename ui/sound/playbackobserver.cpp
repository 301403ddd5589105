/*
 * Keeps one process-wide observer behind an atomic pointer, so any thread may swap it or report
 * frames; without one, reports are dropped.
 */
#include "ui/sound/playbackobserver.h"

#include <atomic>

namespace ui {

namespace {
    std::atomic<PlaybackObserver*> g_observer { nullptr };
}

void setPlaybackObserver(PlaybackObserver* observer) { g_observer.store(observer); }

void reportFramesHanded(const QString& path, qint64 frames)
{
    if (PlaybackObserver* observer = g_observer.load())
        observer->framesHanded(path, frames);
}

} // namespace ui
