#include "keypractice/logic/voice/voicespeaker.h"

#include "keypractice/logic/voice/modkeyvoice.h"

namespace keypractice::voice {

VoiceSpeaker::VoiceSpeaker(QString programFolder, platform::Dialogs& dialogs)
    : m_programFolder(std::move(programFolder))
    , m_dialogs(dialogs)
{
}

void VoiceSpeaker::speakLetter(chords::Hand side, QChar letter)
{
    SpeakLetter(side, letter, m_programFolder, m_dialogs);
}

} // namespace keypractice::voice
