// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/window/heatkeyboard.h"

namespace stats {

namespace {

    constexpr int Margin = 8; // pixels around the keyboard
    constexpr qreal FadedKeys = 0.45; // the opacity of the keys that are no letters

    // The key index of a letter's key, a first; -1 for no letter.
    int letterKey(QChar letter)
    {
        const int index = letter.unicode() - u'a';
        return index >= 0 && index < HeatKeyboard::Letters
            ? chords::DrawnKeyboard::keyIndexOf('A' + index)
            : -1;
    }

} // namespace

HeatKeyboard::HeatKeyboard(QWidget* parent)
    : DrawnKeyboard(Fitted { Margin }, parent)
{
    setObjectName(QStringLiteral("heatKeyboard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    for (int key = 0; key < chords::KeyCount; ++key)
        setKeyLook(key, { .opacity = FadedKeys });
    setLetters({});
}

void HeatKeyboard::setLetters(const std::array<LetterKey, Letters>& letters)
{
    for (int letter = 0; letter < Letters; ++letter) {
        const LetterKey& key = letters[letter];
        setKeyLook(letterKey(QChar(u'a' + letter)),
            { .tint = key.colour, .figure = key.figure, .toolTip = key.tip });
    }
}

QColor HeatKeyboard::keyColour(QChar letter) const
{
    const int key = letterKey(letter);
    return key < 0 ? QColor() : keyLook(key).tint;
}

QRect HeatKeyboard::letterKeyRect(QChar letter) const
{
    const int key = letterKey(letter);
    return key < 0 ? QRect() : keyRect(key);
}

} // namespace stats
