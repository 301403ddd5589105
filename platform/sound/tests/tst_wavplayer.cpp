// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/testing/diskaudio.h"
#include "platform/sound/testing/framerecorder.h"
#include "platform/sound/testing/wavfile.h"
#include "platform/sound/wavplayer.h"
#include "platform/testing/unreadablefiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <latch>
#include <mutex>
#include <optional>
#include <thread>

using namespace platform;
using namespace platform::testing;
using namespace std::chrono_literals;

// QTest::addColumn and QFETCH need these types registered with the meta-type system.
Q_DECLARE_METATYPE(WavFormat)
Q_DECLARE_METATYPE(UnreadableFile)

namespace {

// Asks a playback to stop from inside the device's callback as soon as its first frames have been
// handed, and records how many frames were handed then and in the end.
class StopAtFirstFrames final : public PlaybackObserver {
public:
    // Registers itself as the process's playback observer for its whole lifetime. The destructor
    // unregisters it, so it must outlive the playback it watches.
    explicit StopAtFirstFrames(std::stop_source stop)
        : m_stop(std::move(stop))
    {
        setPlaybackObserver(this);
    }
    ~StopAtFirstFrames() override { setPlaybackObserver(nullptr); }
    StopAtFirstFrames(const StopAtFirstFrames&) = delete;
    StopAtFirstFrames& operator=(const StopAtFirstFrames&) = delete;

    // Runs on the device's callback thread. The first call records the frame count and requests
    // the stop. Every call then updates the last count, so the two counts differ only if frames
    // were handed after the stop.
    void framesHanded(const QString&, qint64 frames) override
    {
        const std::scoped_lock lock(m_mutex);
        if (m_framesAtStop < 0) {
            m_framesAtStop = frames;
            m_stop.request_stop();
        }
        m_lastFrames = frames;
    }
    [[nodiscard]] qint64 framesAtStop() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_framesAtStop;
    }
    [[nodiscard]] qint64 lastFrames() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_lastFrames;
    }

private:
    std::stop_source m_stop;
    mutable std::mutex m_mutex;
    // -1 means no frames have been handed yet.
    qint64 m_framesAtStop = -1;
    qint64 m_lastFrames = 0;
};

} // namespace

class TestWavPlayer : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_folder;
    // Created in initTestCase, once the temporary folder is known to exist. init then points it at
    // a fresh file for each test.
    std::optional<DiskAudio> m_audio;
    // Numbers the output files, so each test function and each data row writes to a file of its
    // own: out1.raw, out2.raw, and so on.
    int m_outputs = 0;

    QString writeWav(const QString& name, const WavFormat& format, const QByteArray& samples)
    {
        const QString path = m_folder.filePath(name);
        // An empty path is returned when the file cannot be written. Playing it then gives
        // FileUnreadable rather than Played.
        return writeFile(path, wavFile(format, samples)) ? path : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_audio.emplace(m_folder.filePath(QStringLiteral("unused.raw")), DiskAudio::Pace::Instant);
    }

    void init()
    {
        m_audio->writeTo(m_folder.filePath(QStringLiteral("out%1.raw").arg(++m_outputs)));
        // Some tests switch to real-time pace. This puts every test back to instant pace.
        m_audio->setPace(DiskAudio::Pace::Instant);
    }

    void playsEverySampleUnchanged_data()
    {
        QTest::addColumn<WavFormat>("format");
        QTest::newRow("22050 Hz mono 16-bit, as the voices") << WavFormat { 22050, 1, 16, false };
        QTest::newRow("11025 Hz mono 8-bit") << WavFormat { 11025, 1, 8, false };
        QTest::newRow("44100 Hz stereo 16-bit") << WavFormat { 44100, 2, 16, false };
        QTest::newRow("48000 Hz mono float") << WavFormat { 48000, 1, 32, true };
    }
    void playsEverySampleUnchanged()
    {
        QFETCH(WavFormat, format);
        // At the pace of a sound card SDL's start-up writes one buffer of silence at most; a device
        // that took samples as fast as it could would write any number of them.
        m_audio->setPace(DiskAudio::Pace::RealTime);
        // A tenth of a second: at 22050 Hz, 2205 frames.
        const QByteArray samples = audibleSamples(format, format.frequency / 10);
        const QString path = writeWav(QStringLiteral("sound.wav"), format, samples);

        QCOMPARE(playWavFile(path, {}), PlayOutcome::Played);

        const QByteArray output = m_audio->output();
        // The samples contain no silence byte, so the first non-silent byte of the output is the
        // first sample.
        const qsizetype startUp = leadingSilence(output, format.silence());
        // Start-up silence must be whole frames, or every later sample would be misaligned.
        QCOMPARE(startUp % format.frameBytes(), 0);
        QVERIFY2(
            startUp <= format.frequency / 10 * format.frameBytes(), "more than a start-up buffer");
        QCOMPARE(output.mid(startUp, samples.size()), samples);
        const QByteArray after = output.mid(startUp + samples.size());
        // After the last sample the device may only have written silence.
        QCOMPARE(after.count(format.silence()), after.size());
    }

    // The stop is asked for from the device's own thread the moment the first frames have gone to
    // it, so the test knows exactly what was handed before the stop: nothing may follow.
    void stopCutsThePlaybackShort()
    {
        m_audio->setPace(DiskAudio::Pace::RealTime);
        const WavFormat format;
        // Two seconds at real-time pace, so the stop requested after the first buffer surely comes
        // before the end.
        const int frames = 2 * format.frequency;
        const QByteArray samples = audibleSamples(format, frames);
        const QString path = writeWav(QStringLiteral("long.wav"), format, samples);
        std::stop_source stop;
        StopAtFirstFrames observer(stop);

        std::promise<PlayOutcome> outcome;
        // The playback runs on its own thread and reports through the promise. The test can then
        // wait with a timeout instead of hanging if the stop is ignored.
        std::jthread player([&] { outcome.set_value(playWavFile(path, stop.get_token())); });
        auto ended = outcome.get_future();
        QCOMPARE(ended.wait_for(10s), std::future_status::ready);

        QCOMPARE(ended.get(), PlayOutcome::Stopped);
        const qint64 framesPlayed = observer.lastFrames();
        QVERIFY(framesPlayed > 0);
        QVERIFY(framesPlayed < frames);
        // Equal counts mean the callback handed no sample after the stop was requested.
        QCOMPARE(framesPlayed, observer.framesAtStop());
        // Joined before the output is read, so the playback and its device are finished.
        player.join();
        const QByteArray output = m_audio->output();
        const qsizetype startUp = leadingSilence(output, format.silence());
        const qsizetype playedBytes = framesPlayed * format.frameBytes();
        // Exactly the frames reported as handed appear, unchanged, after the start-up silence.
        // Only silence follows them.
        QCOMPARE(output.mid(startUp, playedBytes), samples.left(playedBytes));
        const QByteArray after = output.mid(startUp + playedBytes);
        QCOMPARE(after.count(format.silence()), after.size());
    }

    void manyPlaybacksAtOnceAllPlay()
    {
        // The output bytes are not checked here. The recorder counts the frames handed for each
        // path.
        m_audio->writeTo(QStringLiteral("/dev/null"));
        const WavFormat format;
        const QByteArray samples = audibleSamples(format, 3000);
        FrameRecorder recorder;
        QStringList paths;
        for (int i = 0; i < 8; ++i)
            paths << writeWav(QStringLiteral("many%1.wav").arg(i), format, samples);

        // All released together, so that the devices open at the same moment.
        std::latch ready(paths.size());
        std::vector<std::future<PlayOutcome>> outcomes;
        for (const QString& path : std::as_const(paths)) {
            // The path is captured by value because the loop variable does not outlive the lambda.
            // The latch is captured by reference. This holds because futures from std::async wait
            // in their destructor, and outcomes is destroyed before ready.
            outcomes.push_back(std::async(std::launch::async, [path, &ready] {
                ready.arrive_and_wait();
                return playWavFile(path, {});
            }));
        }

        for (qsizetype i = 0; i < paths.size(); ++i) {
            QCOMPARE(outcomes[i].wait_for(10s), std::future_status::ready);
            QCOMPARE(outcomes[i].get(), PlayOutcome::Played);
            // Every playback must have handed all 3000 frames of its own file.
            QCOMPARE(recorder.frames(paths[i]), 3000);
        }
    }

    void unreadableFilePlaysNothing_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        // Tells the empty file apart from a missing one, since both rows have empty content.
        QTest::addColumn<bool>("exists");
        const QByteArray wav = wavFile(WavFormat {}, audibleSamples(WavFormat {}, 100));
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("text") << QByteArray("a\r\nb\r\n") << true;
        // A 44-byte header cut at 30 bytes ends inside the fmt chunk, before any data chunk.
        QTest::newRow("header cut short") << wav.left(30) << true;
    }
    void unreadableFilePlaysNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        const QString path = m_folder.filePath(QStringLiteral("bad.wav"));
        // Removes what an earlier row left, so the missing row really has no file.
        QFile::remove(path);
        if (exists)
            QVERIFY(writeFile(path, content));

        QCOMPARE(playWavFile(path, {}), PlayOutcome::FileUnreadable);
        // init named a new output file for this row, so its absence shows no device was opened.
        QVERIFY2(!m_audio->outputExists(), "a device was opened");
    }

    // SDL never opens the file: a pipe would keep the playing thread waiting for ever, and a
    // device would be read without end.
    void whatIsNoWaveFileToReadPlaysNothing_data()
    {
        QTest::addColumn<UnreadableFile>("kind");
        QTest::newRow("named pipe") << UnreadableFile::Pipe;
        QTest::newRow("link to /dev/zero") << UnreadableFile::LinkToZeroDevice;
        QTest::newRow("too large") << UnreadableFile::OverBound;
    }
    void whatIsNoWaveFileToReadPlaysNothing()
    {
        QFETCH(UnreadableFile, kind);
        const QString path = m_folder.filePath(QStringLiteral("unreadable.wav"));
        QFile::remove(path);
        // The thing made at the path is meant to defeat a naive read. The size bound is the
        // player's own limit.
        QVERIFY(makeUnreadableFile(kind, path, MaxWavBytes));
        QCOMPARE(playWavFile(path, {}), PlayOutcome::FileUnreadable);
        QVERIFY(!m_audio->outputExists());
        // Removed so a pipe or link does not remain in the folder for later tests.
        QFile::remove(path);
    }

    void folderInPlaceOfFilePlaysNothing()
    {
        // Creates a folder whose name looks like a wave file.
        QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("folder.wav")));
        QCOMPARE(playWavFile(m_folder.filePath(QStringLiteral("folder.wav")), {}),
            PlayOutcome::FileUnreadable);
        QVERIFY(!m_audio->outputExists());
    }

    void missingDevicePlaysNothing()
    {
        // The output still points at a writable file, so no problem is reported yet.
        QVERIFY(soundOutputProblem().isEmpty());
        // Writing into a folder that does not exist makes opening the device fail.
        m_audio->writeTo(m_folder.filePath(QStringLiteral("no-such-folder/out.raw")));
        QCOMPARE(soundOutputProblem(),
            QStringLiteral("没有可用的声音输出设备(没有声卡,或已被别的程序占用)"));
        const QString path
            = writeWav(QStringLiteral("fine.wav"), WavFormat {}, audibleSamples(WavFormat {}, 100));
        QCOMPARE(playWavFile(path, {}), PlayOutcome::NoDevice);
        QVERIFY(!m_audio->outputExists());
    }
};

QTEST_GUILESS_MAIN(TestWavPlayer)
#include "tst_wavplayer.moc"
