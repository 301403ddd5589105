// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/sound/playbackobserver.h"

#include <QHash>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace platform::testing {

// Records, while it lives, how many frames of each file have gone to the sound device.
class FrameRecorder final : public PlaybackObserver {
public:
    FrameRecorder();
    ~FrameRecorder() override;
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    void framesHanded(const QString& path, qint64 frames) override;

    // The frames of `path` handed so far (0 for a file never played).
    [[nodiscard]] qint64 frames(const QString& path) const;
    // Waits until `frames(path)` reaches `atLeast`; false when `timeout` passes first.
    [[nodiscard]] bool waitForFrames(const QString& path, qint64 atLeast,
        std::chrono::milliseconds timeout = std::chrono::seconds(10));

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QHash<QString, qint64> m_frames;
};

} // namespace platform::testing
