// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/testing/wavfile.h"
#include "platform/sound/wavplayer.h"

#include <QTemporaryDir>
#include <QTest>

using namespace platform;
using namespace platform::testing;

// A machine without any sound system: SDL's audio cannot start at all. Its own process, since
// the audio starts only once per process.
class TestNoSoundDriver : public QObject {
    Q_OBJECT
private slots:
    void everyPlaybackIsSilent()
    {
        qputenv("SDL_AUDIODRIVER", "no-such-driver");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.wav"));
        QVERIFY(writeFile(path, wavFile(WavFormat {}, audibleSamples(WavFormat {}, 100))));
        for (int attempt = 0; attempt < 2; ++attempt)
            QCOMPARE(playWavFile(path, {}), PlayOutcome::NoDevice);
        QCOMPARE(soundOutputProblem(), QStringLiteral("声音系统无法启动(没有可用的声音驱动)"));
    }
};

QTEST_GUILESS_MAIN(TestNoSoundDriver)
#include "tst_wavplayer_nodriver.moc"
