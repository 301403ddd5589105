// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/voice/voicespeaker.h"

#include "keypractice/logic/voice/modkeyvoice.h"

namespace keypractice::voice {

VoiceSpeaker::VoiceSpeaker(QString dataFolder, platform::Prompts& prompts)
    : m_dataFolder(std::move(dataFolder))
    , m_prompts(prompts)
{
}

void VoiceSpeaker::speakLetter(chords::Hand side, QChar letter)
{
    // Each letter goes to the process-wide worker of its side, with the file looked up below the
    // folder given at construction.
    SpeakLetter(side, letter, m_dataFolder, m_prompts);
}

QString VoiceSpeaker::silenceToTell() { return soundProblemToTell(); }

} // namespace keypractice::voice
