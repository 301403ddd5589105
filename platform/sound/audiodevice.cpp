// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/audiodevice.h"

namespace platform {

namespace {

    // Whichever playback comes first starts SDL's audio for the whole process; a failure stays
    // for the life of the process, and every playback is then silent.
    bool audioSystemReady()
    {
        static const bool ready = [] {
            // SDL would otherwise take SIGINT and SIGTERM for its event queue, which nothing reads.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        }();
        return ready;
    }

} // namespace

bool audioSystemStarts() { return audioSystemReady(); }

AudioDevice::AudioDevice(const SDL_AudioSpec& wanted)
{
    if (!audioSystemReady())
        return;
    // No changes allowed: where the hardware differs, SDL converts behind the callback.
    m_id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &m_format, 0);
}

AudioDevice::~AudioDevice()
{
    if (m_id != 0)
        SDL_CloseAudioDevice(m_id);
}

void AudioDevice::start() { SDL_PauseAudioDevice(m_id, 0); }

Uint16 bufferFrames(int frequency)
{
    Uint16 frames = 64;
    while (frames < 4096 && frames * 50 < frequency)
        frames *= 2;
    return frames;
}

} // namespace platform
