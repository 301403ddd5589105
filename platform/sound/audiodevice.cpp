// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/audiodevice.h"

#include "platform/sound/sdlaudio.h"

namespace platform {

namespace {

    // Whichever playback comes first starts SDL's audio for the whole process; a failure stays
    // for the life of the process, and every playback is then silent.
    bool audioSystemReady()
    {
        static const bool ready = [] {
            const SdlAudio* sdl = sdlAudio();
            if (!sdl)
                return false;
            // SDL would otherwise take SIGINT and SIGTERM for its event queue, which nothing reads.
            sdl->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            return sdl->initSubSystem(SDL_INIT_AUDIO) == 0;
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
    m_id = sdlAudio()->openAudioDevice(nullptr, 0, &wanted, &m_format, 0);
}

AudioDevice::~AudioDevice()
{
    if (m_id != 0)
        sdlAudio()->closeAudioDevice(m_id);
}

void AudioDevice::start() { sdlAudio()->pauseAudioDevice(m_id, 0); }

Uint16 bufferFrames(int frequency)
{
    Uint16 frames = 64;
    while (frames < 4096 && frames * 50 < frequency)
        frames *= 2;
    return frames;
}

} // namespace platform
