// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

namespace platform {

// One output device of SDL's audio, opened for one playback and closed when destroyed. Closing
// waits until the device's own thread has ended, so its callback never runs after that.
class AudioDevice {
public:
    // Opens the default output device for samples in exactly the format of `wanted`, paused.
    // The device is not open when there is no sound system or no free device.
    explicit AudioDevice(const SDL_AudioSpec& wanted);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    [[nodiscard]] bool isOpen() const { return m_id != 0; }
    // The format the callback works in, with the buffer size and the silence value filled in.
    [[nodiscard]] const SDL_AudioSpec& format() const { return m_format; }

    // Starts calling the callback.
    void start();

private:
    SDL_AudioDeviceID m_id = 0;
    SDL_AudioSpec m_format {};
};

// Whether SDL's audio has started for the process (it starts at the first call, once).
[[nodiscard]] bool audioSystemStarts();

// Frames per device buffer for a sample rate: the smallest power of two that lasts 20 ms, short
// enough that a sound starts and stops promptly.
[[nodiscard]] Uint16 bufferFrames(int frequency);

} // namespace platform
