// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/voice/modkeyvoice.h"
#include "keypractice/logic/voice/threadregistry.h"
#include "keypractice/logic/voice/voicespeaker.h"
#include "platform/sound/testing/diskaudio.h"
#include "platform/sound/testing/framerecorder.h"
#include "platform/sound/testing/wavfile.h"
#include "platform/sound/wavplayer.h"
#include "platform/testing/scripteddialogs.h"
#include "platform/testing/unreadablefiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace keypractice;
using namespace keypractice::voice;
using namespace platform::testing;
using namespace std::chrono_literals;

// Lets `chords::Hand` serve as a QTest data column, which `addColumn` and `QFETCH` need.
Q_DECLARE_METATYPE(chords::Hand)

namespace {

// The folder named at build time whose real voice recordings several tests compare against byte
// for byte.
const QString ProgramFolder = QStringLiteral(CHORDLET_ASSETS);

// Builds the exact lower-case path, for example 'a' gives ProgramFolder + "/voice/a.wav"; the
// case-matching lookup in `voiceFilePath` is tested separately below.
QString voiceFile(QChar letter)
{
    return ProgramFolder + QStringLiteral("/voice/") + letter + QStringLiteral(".wav");
}

// Counts the file's sample bytes in frames of the default `WavFormat`, the unit that
// `FrameRecorder::frames` is compared in.
qint64 voiceFrames(QChar letter)
{
    return wavSamples(voiceFile(letter)).size() / WavFormat {}.frameBytes();
}

// Polled by `cleanup` and by tests that must see every playing thread finish before they check the
// output.
bool allVoiceThreadsEnded() { return ThreadRegistry::instance().runningCount() == 0; }

} // namespace

class TestModKeyVoice : public QObject {
    Q_OBJECT
private:
    // Holds each test's raw output file and the voice folders that tests make; it is removed with
    // the test object.
    QTemporaryDir m_folder;
    // Built in `initTestCase` only after the folder is known to be valid, because it needs a path
    // inside it; one instance serves all tests and is pointed at a new file before each.
    std::optional<DiskAudio> m_audio;
    // Numbers the output files out1.raw, out2.raw, …, so no test reads or finds output left by
    // another.
    int m_outputs = 0;

private slots:
    // Fails early if the shipped voice files are absent. The "unused.raw" target is replaced by
    // `init` before any test writes.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(QFile::exists(voiceFile(QLatin1Char('a'))));
        m_audio.emplace(m_folder.filePath(QStringLiteral("unused.raw")), DiskAudio::Pace::RealTime);
    }

    // Runs before every test function and data row; the pace is reset because some tests switch to
    // `Instant`.
    void init()
    {
        m_audio->writeTo(m_folder.filePath(QStringLiteral("out%1.raw").arg(++m_outputs)));
        m_audio->setPace(DiskAudio::Pace::RealTime);
    }

    // Ends the workers and waits up to 10 s, so the next test starts with no voice thread still
    // running.
    void cleanup()
    {
        endVoiceWorkers();
        QTRY_VERIFY_WITH_TIMEOUT(allVoiceThreadsEnded(), 10000);
    }

    // Folders are relative to the temporary folder: "upper" has upper-case names on disk, "exact/"
    // ends in a separator, and 'q' has no file, so its path is built in lower case.
    void voiceFileLiesBelowTheProgramFolder_data()
    {
        QTest::addColumn<QString>("folder"); // below the test's folder
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file as named") << "exact" << QChar('a') << "exact/voice/a.wav";
        QTest::newRow("names in another case") << "upper" << QChar('b') << "upper/VOICE/B.WAV";
        QTest::newRow("folder ending in a separator")
            << "exact/" << QChar('a') << "exact/voice/a.wav";
        QTest::newRow("missing file keeps its name")
            << "exact" << QChar('q') << "exact/voice/q.wav";
    }
    // Both folders are made on every row, which `mkpath` allows when they exist. Empty files are
    // enough because only the path is resolved, never played.
    void voiceFileLiesBelowTheProgramFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QChar, letter);
        QFETCH(QString, expected);
        const QDir root(m_folder.path());
        QVERIFY(root.mkpath(QStringLiteral("exact/voice"))
            && root.mkpath(QStringLiteral("upper/VOICE")));
        QVERIFY(writeFile(root.filePath(QStringLiteral("exact/voice/a.wav")), {}));
        QVERIFY(writeFile(root.filePath(QStringLiteral("upper/VOICE/B.WAV")), {}));
        QCOMPARE(voiceFilePath(root.filePath(folder), letter), root.filePath(expected));
    }

    // One row for each hand, each with its own letter.
    void speaksTheLetterOnItsSide_data()
    {
        QTest::addColumn<chords::Hand>("side");
        QTest::addColumn<QChar>("letter");
        QTest::newRow("left") << chords::Hand::Left << QChar('a');
        QTest::newRow("right") << chords::Hand::Right << QChar('z');
    }
    // The side's last path must name the letter's file, and after the side's last thread ends the
    // output past its leading silence must equal the file's samples. No dialog may appear.
    void speaksTheLetterOnItsSide()
    {
        QFETCH(chords::Hand, side);
        QFETCH(QChar, letter);
        platform::testing::ScriptedDialogs dialogs;
        VoiceSpeaker speaker(ProgramFolder, dialogs.prompts());

        speaker.speakLetter(side, letter);

        const bool left = side == chords::Hand::Left;
        QCOMPARE(left ? LeftVoicePath() : RightVoicePath(), voiceFile(letter));
        QVERIFY((left ? LeftVoiceWorker() : RightVoiceWorker()).waitForLastThread(10s));
        const QByteArray samples = wavSamples(voiceFile(letter));
        QVERIFY(!samples.isEmpty());
        const QByteArray output = m_audio->output();
        // The number of silent bytes before the sound starts; the check below allows at most 22050
        // / 10 * 2 = 4410 of them.
        const qsizetype startUp = leadingSilence(output, 0);
        QVERIFY2(startUp <= 22050 / 10 * 2, "more than a start-up buffer");
        QCOMPARE(output.mid(startUp, samples.size()), samples);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void closingStopsBothSidesOfATwoHandStroke()
    {
        // Both sounds at once: the disk driver's two devices would write over each other.
        m_audio->writeTo(QStringLiteral("/dev/null"));
        // Sounds of three seconds, so that both are surely still playing when the window closes.
        const QDir program(m_folder.filePath(QStringLiteral("long")));
        // The synthetic sounds go into a folder of their own, so that the shipped voices are not
        // touched.
        QVERIFY(program.mkpath(QStringLiteral("voice")));
        const WavFormat format;
        const int frames = 3 * format.frequency;
        for (const char* name : { "voice/a.wav", "voice/b.wav" }) {
            QVERIFY(writeFile(program.filePath(QLatin1String(name)),
                wavFile(format, audibleSamples(format, frames))));
        }
        platform::testing::ScriptedDialogs dialogs;
        VoiceSpeaker speaker(program.path(), dialogs.prompts());
        FrameRecorder recorder;

        speaker.speakLetter(chords::Hand::Left, QLatin1Char('a'));
        speaker.speakLetter(chords::Hand::Right, QLatin1Char('b'));
        // Waiting for a first frame on each path ensures that both playbacks have really started
        // before they are stopped.
        QVERIFY(recorder.waitForFrames(LeftVoicePath(), 1));
        QVERIFY(recorder.waitForFrames(RightVoicePath(), 1));

        endVoiceWorkers();

        // Checked once, not polled: `endVoiceWorkers` must already have ended both threads when it
        // returns, and fewer frames than the full three seconds shows the sounds were cut short.
        QVERIFY(allVoiceThreadsEnded());
        QVERIFY(recorder.frames(LeftVoicePath()) < frames);
        QVERIFY(recorder.frames(RightVoicePath()) < frames);
        QVERIFY(dialogs.messages.isEmpty());
    }

    // `Instant` pace lets six playbacks finish quickly. Each letter's file must be recorded at its
    // full length, so a later `speakLetter` moving `LeftVoicePath` to 'f' never redirects a
    // playback already running.
    void eachPlaybackKeepsTheLetterItStartedWith()
    {
        m_audio->writeTo(QStringLiteral("/dev/null"));
        m_audio->setPace(DiskAudio::Pace::Instant);
        platform::testing::ScriptedDialogs dialogs;
        VoiceSpeaker speaker(ProgramFolder, dialogs.prompts());
        FrameRecorder recorder;
        const QString letters = QStringLiteral("abcdef");

        for (QChar letter : letters)
            speaker.speakLetter(chords::Hand::Left, letter);

        QCOMPARE(LeftVoicePath(), voiceFile(QLatin1Char('f')));
        QTRY_VERIFY_WITH_TIMEOUT(allVoiceThreadsEnded(), 10000);
        for (QChar letter : letters)
            QCOMPARE(recorder.frames(voiceFile(letter)), voiceFrames(letter));
    }

    void failedPlaybackIsSilent_data()
    {
        QTest::addColumn<bool>("voiceFilesThere");
        QTest::addColumn<bool>("deviceThere");
        QTest::newRow("no voice file") << false << true;
        QTest::newRow("no sound device") << true << false;
    }
    // Without a device, output goes to a file in a folder that does not exist. Without voice
    // files, the program folder is the bare temporary folder. Either way, nothing is written and
    // no dialog appears.
    void failedPlaybackIsSilent()
    {
        QFETCH(bool, voiceFilesThere);
        QFETCH(bool, deviceThere);
        if (!deviceThere)
            m_audio->writeTo(m_folder.filePath(QStringLiteral("no-such-folder/out.raw")));
        platform::testing::ScriptedDialogs dialogs;
        VoiceSpeaker speaker(voiceFilesThere ? ProgramFolder : m_folder.path(), dialogs.prompts());

        speaker.speakLetter(chords::Hand::Left, QLatin1Char('a'));
        speaker.speakLetter(chords::Hand::Right, QLatin1Char('b'));

        QVERIFY(LeftVoiceWorker().waitForLastThread(10s));
        QVERIFY(RightVoiceWorker().waitForLastThread(10s));
        // This relies on `init` having given the test a file name no earlier test used.
        QVERIFY(!m_audio->outputExists());
        QVERIFY(dialogs.messages.isEmpty());
    }

    // Voice files that can never be played are named at once; the strokes then pass over them
    // in silence, and no playing thread waits on one.
    void unplayableVoicesAreNamedAndPassedOver()
    {
        // b.wav is made as a folder, a.wav as a pipe, c.wav as a link to the zero device and d.wav
        // over `MaxWavBytes`; e.wav is a real recording and must not be listed.
        const QDir program(m_folder.filePath(QStringLiteral("unplayable")));
        QVERIFY(program.mkpath(QStringLiteral("voice/b.wav")));
        const QString pipe = program.filePath(QStringLiteral("voice/a.wav"));
        const QString zero = program.filePath(QStringLiteral("voice/c.wav"));
        const QString large = program.filePath(QStringLiteral("voice/d.wav"));
        QVERIFY(makeUnreadableFile(UnreadableFile::Pipe, pipe, platform::MaxWavBytes));
        QVERIFY(makeUnreadableFile(UnreadableFile::LinkToZeroDevice, zero, platform::MaxWavBytes));
        QVERIFY(makeUnreadableFile(UnreadableFile::OverBound, large, platform::MaxWavBytes));
        QVERIFY(QFile::copy(
            voiceFile(QLatin1Char('e')), program.filePath(QStringLiteral("voice/e.wav"))));

        // A first line followed by one line for each unplayable file, in the order a, b, c, d; the
        // shipped folder gives an empty message.
        const QStringList lines = unplayableVoicesMessage(program.path()).split(u'\n');
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines[1].endsWith(QDir::toNativeSeparators(pipe)));
        QVERIFY(lines[2].endsWith(
            QDir::toNativeSeparators(program.filePath(QStringLiteral("voice/b.wav")))));
        QVERIFY(lines[3].endsWith(QDir::toNativeSeparators(zero)));
        QVERIFY(lines[4].endsWith(QDir::toNativeSeparators(large)));
        QCOMPARE(unplayableVoicesMessage(ProgramFolder), QString());

        m_audio->writeTo(QStringLiteral("/dev/null"));
        platform::testing::ScriptedDialogs dialogs;
        VoiceSpeaker speaker(program.path(), dialogs.prompts());
        // Speaking all four unplayable letters must end at once, without a thread blocking on the
        // pipe and without a dialog.
        for (const QChar letter : QStringLiteral("abcd"))
            speaker.speakLetter(chords::Hand::Left, letter);
        QVERIFY(LeftVoiceWorker().waitForLastThread(10s));
        QTRY_VERIFY_WITH_TIMEOUT(allVoiceThreadsEnded(), 10000);
        QVERIFY(dialogs.messages.isEmpty());
    }

    // Ends the workers first, as closing the window does; a later stroke must still be played in
    // full, here 'c' on the right side.
    void workersComeBackAfterTheWindowEnds()
    {
        endVoiceWorkers();
        platform::testing::ScriptedDialogs dialogs;
        VoiceSpeaker speaker(ProgramFolder, dialogs.prompts());
        FrameRecorder recorder;

        speaker.speakLetter(chords::Hand::Right, QLatin1Char('c'));

        QVERIFY(RightVoiceWorker().waitForLastThread(10s));
        QCOMPARE(recorder.frames(voiceFile(QLatin1Char('c'))), voiceFrames(QLatin1Char('c')));
    }
};

QTEST_GUILESS_MAIN(TestModKeyVoice)
#include "tst_modkeyvoice.moc"
