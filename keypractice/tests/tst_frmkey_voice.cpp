// SPDX-License-Identifier: GPL-3.0-or-later
// The key practice window speaks right strokes on the real voice workers, and ends them when it
// closes.
#include "keypractice/logic/voice/modkeyvoice.h"
#include "keypractice/logic/voice/threadregistry.h"
#include "keypractice/window/frmkey.h"
#include "platform/sound/testing/diskaudio.h"
#include "platform/sound/testing/framerecorder.h"
#include "platform/sound/testing/wavfile.h"
#include "platform/testing/scripteddialogs.h"
#include "platform/testing/scriptedtime.h"
#include "ui/testing/keyevents.h"

#include <QTemporaryDir>
#include <QTest>

using namespace keypractice;
using namespace platform::testing;
using namespace ui::testing;

namespace {

const QString ProgramFolder = QStringLiteral(CHORDLET_ASSETS);

QString voiceFile(QChar letter)
{
    return ProgramFolder + QStringLiteral("/voice/") + letter + QStringLiteral(".wav");
}

qint64 voiceFrames(QChar letter)
{
    return wavSamples(voiceFile(letter)).size() / WavFormat {}.frameBytes();
}

} // namespace

class TestFrmKeyVoice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_audio.emplace(m_folder.filePath(QStringLiteral("out.raw")), DiskAudio::Pace::RealTime);
    }

    void rightTwoHandStrokeSpeaksBothLettersAndClosingEndsThem()
    {
        FrameRecorder recorder;
        {
            frmKey window(Environment(), nullptr);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            PracticeRun& run = window.practiceRun();
            run.setPracticeItems(chords::KeyMode::BothHands, { "ab", "ab", "ab", "ab", "ab" });
            run.clickVoice(true);
            run.clickStart();

            // A alone for the left hand's a, K+L for the right hand's b; A's release judges.
            sendKeyPress(&window, Qt::Key_A, 38);
            sendKeyPress(&window, Qt::Key_K, 45);
            sendKeyPress(&window, Qt::Key_L, 46);
            sendKeyRelease(&window, Qt::Key_A, 38);
            QCOMPARE(run.rightCount(), 1);
            QCOMPARE(voice::LeftVoicePath(), voiceFile(QLatin1Char('a')));
            QCOMPARE(voice::RightVoicePath(), voiceFile(QLatin1Char('b')));

            // Both sides are heard at once: each has begun before either has ended.
            QVERIFY(recorder.waitForFrames(voiceFile(QLatin1Char('a')), 1));
            QVERIFY(recorder.waitForFrames(voiceFile(QLatin1Char('b')), 1));
            QVERIFY(recorder.frames(voiceFile(QLatin1Char('a'))) < voiceFrames(QLatin1Char('a')));
            QVERIFY(recorder.frames(voiceFile(QLatin1Char('b'))) < voiceFrames(QLatin1Char('b')));

            // Closing during a timed run asks first; the program's end is this test's to ignore.
            m_dialogs.answerNext(platform::MessageAnswer::Yes);
            QObject::connect(&window, &frmKey::programEndRequested, &window, [] {});
            QVERIFY(window.close());
            QCOMPARE(voice::ThreadRegistry::instance().runningCount(), 0);
        }
        // Cut short by the close, not played to their end.
        QVERIFY(recorder.frames(voiceFile(QLatin1Char('a'))) < voiceFrames(QLatin1Char('a')));
        QVERIFY(recorder.frames(voiceFile(QLatin1Char('b'))) < voiceFrames(QLatin1Char('b')));
    }

private:
    ui::Environment Environment() { return { &m_dialogs, &m_ticks, &m_random, ProgramFolder }; }

    QTemporaryDir m_folder;
    std::optional<DiskAudio> m_audio;
    ScriptedDialogs m_dialogs;
    ManualTickCounter m_ticks;
    ScriptedRandom m_random;
};

QTEST_MAIN(TestFrmKeyVoice)
#include "tst_frmkey_voice.moc"
