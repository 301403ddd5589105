// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/sdlaudio.h"

#include <dlfcn.h>

#include <optional>

namespace platform {

namespace {

    // The library of SDL 2's stable interface, as every distribution names it.
    constexpr const char* LibraryName = "libSDL2-2.0.so.0";

    template <typename Function> bool find(void* library, const char* name, Function& function)
    {
        function = reinterpret_cast<Function>(dlsym(library, name));
        return function != nullptr;
    }

    std::optional<SdlAudio> load()
    {
        // Kept loaded for the life of the process: SDL's threads run its code.
        void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return std::nullopt;
        SdlAudio sdl {};
        const bool found = find(library, "SDL_SetHint", sdl.setHint)
            && find(library, "SDL_InitSubSystem", sdl.initSubSystem)
            && find(library, "SDL_OpenAudioDevice", sdl.openAudioDevice)
            && find(library, "SDL_CloseAudioDevice", sdl.closeAudioDevice)
            && find(library, "SDL_PauseAudioDevice", sdl.pauseAudioDevice)
            && find(library, "SDL_TLSCleanup", sdl.tlsCleanup)
            && find(library, "SDL_RWFromConstMem", sdl.rwFromConstMem)
            && find(library, "SDL_LoadWAV_RW", sdl.loadWavRw)
            && find(library, "SDL_FreeWAV", sdl.freeWav);
        if (!found)
            return std::nullopt;
        return sdl;
    }

} // namespace

const SdlAudio* sdlAudio()
{
    static const std::optional<SdlAudio> loaded = load();
    return loaded ? &*loaded : nullptr;
}

} // namespace platform
