// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <stop_token>

namespace platform {

enum class PlayOutcome {
    Played, // every sample went to the sound device
    Stopped, // cut short on request
    FileUnreadable, // missing, unreadable, no regular file, too large or not a wave file: nothing
                    // played
    NoDevice, // no sound system or no free output device: nothing played
};

// A wave file larger than this is not played: more than half a minute of CD-quality sound, where
// a voice prompt lasts a second.
inline constexpr qint64 MaxWavBytes = 8 * 1024 * 1024;

// Plays the wave file at `path` on the calling thread, when it is a regular file of at most
// MaxWavBytes (read through the bounded reader, so that a pipe or a device there is never
// opened): returns once its last sample has gone to the sound device, or promptly after `stop` is
// requested. The samples reach the device in the file's own format, unchanged wherever the device
// takes that format.
[[nodiscard]] PlayOutcome playWavFile(const QString& path, std::stop_token stop);

// Why nothing would be heard, in the learner's words: no sound system can be started, or its
// default output device cannot be opened (none, or held by another program). Empty when a
// playback would reach a device. It opens the device and closes it again at once.
[[nodiscard]] QString soundOutputProblem();

} // namespace platform
