#pragma once

#include <QChar>

namespace keypractice {

enum class HandSide { Left, Right };

// Speaks the letters of strokes judged right, one voice per hand; the practice run calls it when
// voice prompts are on.
class LetterSpeaker {
public:
    virtual ~LetterSpeaker() = default;
    virtual void speakLetter(HandSide side, QChar letter) = 0;
};

} // namespace keypractice
