// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypractice/logic/letterspeaker.h"
#include "keypractice/logic/voice/clsthreading.h"
#include "platform/prompts.h"

#include <QChar>
#include <QString>

#include <stop_token>

// The voice prompts of the key practice: one process-wide worker per hand, each playing the
// letters of its side on threads of its own. Everything here but the playback itself is used from
// the window's thread only.
namespace keypractice::voice {

// The workers, created on first use.
[[nodiscard]] clsThreading& LeftVoiceWorker();
[[nodiscard]] clsThreading& RightVoiceWorker();

// The sound file of the last letter spoken on each side.
[[nodiscard]] QString LeftVoicePath();
[[nodiscard]] QString RightVoicePath();

// The sound file of `letter`: "voice/" and the letter with ".wav" below the program folder,
// letter case in the names carrying no meaning.
[[nodiscard]] QString voiceFilePath(const QString& dataFolder, QChar letter);

// The learner's message naming the voice files below `dataFolder` that are there but can never
// be played for what they are (a pipe, a device, a folder, a file too large), which the voice
// prompts pass over in silence; empty when there are none.
[[nodiscard]] QString unplayableVoicesMessage(const QString& dataFolder);

// Plays the sound file at `path` to its end, or until `stop` is requested; the threads of both
// sides run it. A missing or unreadable file and a busy or missing sound device play nothing and
// report nothing.
void playVoice(const QString& path, std::stop_token stop);

// Why the voices will not be heard (platform::soundOutputProblem), the first time it is asked in
// the life of the program that finds a problem; empty after that, and while they can be heard.
[[nodiscard]] QString soundProblemToTell();

// Speaks `letter` on the worker of `side`. Returns at once; the sound plays on its own thread,
// which gets the file's path as it is now.
void SpeakLetter(
    chords::Hand side, QChar letter, const QString& dataFolder, platform::Prompts& prompts);

// For the closing key practice window: stops the last playback of both workers, waits for them
// briefly and releases the workers. A later stroke creates them again.
void endVoiceWorkers();

} // namespace keypractice::voice
