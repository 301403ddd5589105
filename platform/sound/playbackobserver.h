// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// Sees the samples of every playback as they go to the sound device: the way latency and stopping
// are measured from outside. No observer is set in the programs.
class PlaybackObserver {
public:
    virtual ~PlaybackObserver() = default;

    // Runs on the sound device's thread, so it must be quick. `frames` counts the frames of the
    // file at `path` handed to the device so far.
    virtual void framesHanded(const QString& path, qint64 frames) = 0;
};

// Sets the one observer of the process, or none. An observer must stay alive until every
// playback that started while it was set has ended.
void setPlaybackObserver(PlaybackObserver* observer);

// Tells the observer, if there is one.
void reportFramesHanded(const QString& path, qint64 frames);

} // namespace platform
