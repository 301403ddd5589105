// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypractice/logic/letterspeaker.h"
#include "platform/prompts.h"

#include <QString>

namespace keypractice::voice {

// The letter speaker of the key practice window: speaks on the two process-wide voice workers
// the sound files below the window's program folder.
class VoiceSpeaker final : public LetterSpeaker {
public:
    // `prompts` reports a thread that cannot be started; it must outlive the speaker.
    VoiceSpeaker(QString dataFolder, platform::Prompts& prompts);

    void speakLetter(chords::Hand side, QChar letter) override;
    // The sound system's problem, once in the life of the program (voice::soundProblemToTell).
    [[nodiscard]] QString silenceToTell() override;

private:
    QString m_dataFolder;
    platform::Prompts& m_prompts;
};

} // namespace keypractice::voice
