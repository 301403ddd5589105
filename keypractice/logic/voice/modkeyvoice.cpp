// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/voice/modkeyvoice.h"

#include "platform/programfolder.h"
#include "platform/sound/wavplayer.h"
#include "platform/systemerror.h"
#include "platform/wholefile.h"

#include <QFileInfo>

#include <cerrno>

#include <memory>

namespace keypractice::voice {

namespace {

    std::unique_ptr<clsThreading> g_leftWorker;
    std::unique_ptr<clsThreading> g_rightWorker;
    QString g_leftVoicePath;
    QString g_rightVoicePath;

    clsThreading& createdOnFirstUse(std::unique_ptr<clsThreading>& worker)
    {
        if (!worker)
            worker = std::make_unique<clsThreading>();
        return *worker;
    }

} // namespace

clsThreading& LeftVoiceWorker() { return createdOnFirstUse(g_leftWorker); }

clsThreading& RightVoiceWorker() { return createdOnFirstUse(g_rightWorker); }

QString LeftVoicePath() { return g_leftVoicePath; }

QString RightVoicePath() { return g_rightVoicePath; }

QString voiceFilePath(const QString& dataFolder, QChar letter)
{
    return platform::resolveBelow(
        dataFolder, QStringLiteral("voice/") + letter + QStringLiteral(".wav"));
}

QString unplayableVoicesMessage(const QString& dataFolder)
{
    QStringList problems;
    for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
        const QString path = voiceFilePath(dataFolder, QChar(letter));
        if (QFileInfo(path).isDir())
            problems << platform::systemErrorText(EISDIR, path);
        else if (QString why = platform::refusalOf(path, platform::MaxWavBytes); !why.isEmpty())
            problems << why;
    }
    if (problems.isEmpty())
        return {};
    return QStringLiteral("以下声音文件无法播放,练习时不读这些字母:\n") + problems.join(u'\n');
}

void playVoice(const QString& path, std::stop_token stop)
{
    // Whatever keeps the sound from playing, the learner goes on without it.
    (void)platform::playWavFile(path, std::move(stop));
}

QString soundProblemToTell()
{
    static bool told = false;
    if (told)
        return {};
    QString problem = platform::soundOutputProblem();
    told = !problem.isEmpty();
    return problem;
}

void SpeakLetter(
    chords::Hand side, QChar letter, const QString& dataFolder, platform::Prompts& prompts)
{
    const bool left = side == chords::Hand::Left;
    QString& path = left ? g_leftVoicePath : g_rightVoicePath;
    path = voiceFilePath(dataFolder, letter);
    // The thread keeps its own copy: the next stroke may set a new path while this one plays.
    (left ? LeftVoiceWorker() : RightVoiceWorker())
        .Initialize([path](std::stop_token stop) { playVoice(path, std::move(stop)); }, prompts);
}

void endVoiceWorkers()
{
    // Both asked first, so that the two sounds stop side by side; each worker's end
    // (Class_Terminate) then waits for its own last thread once.
    LeftVoiceWorker().requestStop();
    RightVoiceWorker().requestStop();
    g_leftWorker.reset();
    g_rightWorker.reset();
}

} // namespace keypractice::voice
