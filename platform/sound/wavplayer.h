#pragma once

#include <QString>

#include <stop_token>

namespace platform {

enum class PlayOutcome {
    Played, // every sample went to the sound device
    Stopped, // cut short on request
    FileUnreadable, // missing, unreadable or not a wave file: nothing played
    NoDevice, // no sound system or no free output device: nothing played
};

// Plays the wave file at `path` on the calling thread: returns once its last sample has gone to
// the sound device, or promptly after `stop` is requested. The samples reach the device in the
// file's own format, unchanged wherever the device takes that format.
[[nodiscard]] PlayOutcome playWavFile(const QString& path, std::stop_token stop);

} // namespace platform
