// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/hand.h"

#include <QChar>

namespace keypractice {

// Speaks the letters of strokes judged right, one voice per hand; the practice run calls it when
// voice prompts are on.
class LetterSpeaker {
public:
    virtual ~LetterSpeaker() = default;
    virtual void speakLetter(chords::Hand side, QChar letter) = 0;
};

} // namespace keypractice
