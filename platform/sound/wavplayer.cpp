// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/wavplayer.h"

#include "platform/sound/audiodevice.h"
#include "platform/sound/playbackobserver.h"
#include "platform/sound/sdlaudio.h"
#include "platform/wholefile.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace platform {

namespace {

    // SDL keeps an error text for each thread that calls it, and frees it by itself only on the
    // threads it started: the playback frees its thread's when it ends.
    struct ThreadDataRelease {
        ThreadDataRelease() = default;
        ~ThreadDataRelease()
        {
            if (const SdlAudio* sdl = sdlAudio())
                sdl->tlsCleanup();
        }
        ThreadDataRelease(const ThreadDataRelease&) = delete;
        ThreadDataRelease& operator=(const ThreadDataRelease&) = delete;
    };

    // The samples of a wave file as SDL loads them from the file's bytes: SDL never opens the
    // file itself, since its open would wait for ever on a pipe and its read never end on a device.
    class WavData {
    public:
        // Only once SDL has been loaded (sdlAudio()).
        explicit WavData(const QString& path)
            : m_sdl(sdlAudio())
        {
            const FileBytes file = readWholeFile(path, MaxWavBytes);
            if (!file.ok())
                return;
            SDL_RWops* source
                = m_sdl->rwFromConstMem(file.value().constData(), int(file.value().size()));
            // The source is closed by the load, whether it succeeds or not.
            if (!source || !m_sdl->loadWavRw(source, 1, &m_format, &m_samples, &m_length))
                m_samples = nullptr;
        }
        ~WavData()
        {
            if (m_samples)
                m_sdl->freeWav(m_samples);
        }
        WavData(const WavData&) = delete;
        WavData& operator=(const WavData&) = delete;

        [[nodiscard]] bool isLoaded() const { return m_samples != nullptr; }
        [[nodiscard]] const SDL_AudioSpec& format() const { return m_format; }
        [[nodiscard]] const Uint8* samples() const { return m_samples; }
        [[nodiscard]] Uint32 length() const { return m_length; }

    private:
        const SdlAudio* m_sdl;
        SDL_AudioSpec m_format {};
        Uint8* m_samples = nullptr;
        Uint32 m_length = 0;
    };

    // What the device's callback hands out, and how it tells the playing thread that all of it
    // has gone.
    struct Feed {
        Feed(const QString& playedPath, const WavData& data, std::stop_token stopToken)
            : path(playedPath)
            , wav(data)
            , stop(std::move(stopToken))
        {
        }

        const QString& path;
        const WavData& wav;
        std::stop_token stop;
        Uint32 frameBytes = 1;
        Uint8 silence = 0;
        Uint32 handed = 0; // the device's thread alone touches it

        std::mutex mutex;
        std::condition_variable_any changed;
        bool allHanded = false;
    };

    void SDLCALL feedDevice(void* userdata, Uint8* stream, int length)
    {
        auto& feed = *static_cast<Feed*>(userdata);
        const auto wanted = static_cast<Uint32>(length);
        // Silence from the first buffer after a stop, before the playing thread has even woken.
        const bool stopping = feed.stop.stop_requested();
        const Uint32 count = stopping ? 0 : std::min(wanted, feed.wav.length() - feed.handed);
        std::memcpy(stream, feed.wav.samples() + feed.handed, count);
        std::memset(stream + count, feed.silence, wanted - count);
        feed.handed += count;
        if (count > 0) {
            reportFramesHanded(feed.path, feed.handed / feed.frameBytes);
            return;
        }
        if (stopping)
            return;
        // Asked for more after the last sample: the buffer that held it has gone to the device.
        {
            const std::scoped_lock lock(feed.mutex);
            feed.allHanded = true;
        }
        feed.changed.notify_all();
    }

} // namespace

PlayOutcome playWavFile(const QString& path, std::stop_token stop)
{
    if (!sdlAudio())
        return PlayOutcome::NoDevice;
    const ThreadDataRelease threadData;
    const WavData wav(path);
    if (!wav.isLoaded())
        return PlayOutcome::FileUnreadable;
    if (stop.stop_requested())
        return PlayOutcome::Stopped;

    Feed feed(path, wav, stop);
    SDL_AudioSpec wanted = wav.format();
    wanted.samples = bufferFrames(wanted.freq);
    wanted.callback = feedDevice;
    wanted.userdata = &feed;
    // Declared after the feed: closing it ends the callbacks before the feed goes.
    AudioDevice device(wanted);
    if (!device.isOpen())
        return PlayOutcome::NoDevice;
    feed.frameBytes
        = std::max(1, SDL_AUDIO_BITSIZE(device.format().format) / 8 * device.format().channels);
    feed.silence = device.format().silence;
    device.start();

    std::unique_lock lock(feed.mutex);
    const bool played = feed.changed.wait(lock, stop, [&] { return feed.allHanded; });
    return played ? PlayOutcome::Played : PlayOutcome::Stopped;
}

QString soundOutputProblem()
{
    if (!audioSystemStarts())
        return QStringLiteral("声音系统无法启动(没有可用的声音驱动)");
    // The voices' own format; opened paused, nothing is heard.
    SDL_AudioSpec wanted {};
    wanted.freq = 22050;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = bufferFrames(wanted.freq);
    const AudioDevice device(wanted);
    if (!device.isOpen())
        return QStringLiteral("没有可用的声音输出设备(没有声卡,或已被别的程序占用)");
    return {};
}

} // namespace platform
