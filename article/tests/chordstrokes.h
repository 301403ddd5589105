#pragma once

#include "keypractice/chordlist.h"

#include <QList>
#include <QString>

// The keys that strike a code of one or two letters in one chord: the first letter with the left
// hand, the second with the right, each with its own key or with the two-key chord of the hand
// that does not own it.
inline QList<int> handKeys(QChar letter, int hand)
{
    const keypractice::HandMap hands = keypractice::buildHandMap();
    const int own = letter.toUpper().unicode();
    if ((hands[own] == keypractice::kLeftHand) == (hand == keypractice::kLeftHand))
        return { own };
    for (const keypractice::ChordRegistration& chord : keypractice::twoKeyChords()) {
        if (chord.character == letter.unicode() && chord.hand == hand)
            return { chord.firstKey, chord.secondKey };
    }
    return {};
}

inline QList<int> chordKeys(const QString& code)
{
    QList<int> keys = handKeys(code[0], keypractice::kLeftHand);
    if (code.size() > 1)
        keys += handKeys(code[1], keypractice::kRightHand);
    return keys;
}
