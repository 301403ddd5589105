// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

namespace platform {

// The few functions of SDL's audio that playback uses, from the SDL library loaded at the first
// playback rather than when the program starts: SDL brings some twenty libraries of sound
// servers, codecs and display systems with it, and loading them cost the start-up a third of its
// time, for voices that many learners never turn on.
struct SdlAudio {
    decltype(&SDL_SetHint) setHint;
    decltype(&SDL_InitSubSystem) initSubSystem;
    decltype(&SDL_OpenAudioDevice) openAudioDevice;
    decltype(&SDL_CloseAudioDevice) closeAudioDevice;
    decltype(&SDL_PauseAudioDevice) pauseAudioDevice;
    decltype(&SDL_TLSCleanup) tlsCleanup;
    decltype(&SDL_RWFromConstMem) rwFromConstMem;
    decltype(&SDL_LoadWAV_RW) loadWavRw;
    decltype(&SDL_FreeWAV) freeWav;
};

// SDL's audio functions, loaded once for the process (the first call loads the library, from
// any thread); none when the library or one of them cannot be found.
[[nodiscard]] const SdlAudio* sdlAudio();

} // namespace platform
