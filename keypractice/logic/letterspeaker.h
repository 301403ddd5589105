// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/hand.h"

#include <QChar>
#include <QString>

namespace keypractice {

// Speaks the letters of strokes judged right, one voice per hand; the practice run calls it when
// voice prompts are on.
class LetterSpeaker {
public:
    virtual ~LetterSpeaker() = default;
    virtual void speakLetter(chords::Hand side, QChar letter) = 0;
    // Why nothing it speaks will be heard (no sound device), to be told once when voice prompts
    // are switched on; empty when they will be heard, or once it has been told.
    [[nodiscard]] virtual QString silenceToTell() { return {}; }
};

} // namespace keypractice
