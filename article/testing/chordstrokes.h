// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/chordlist.h"

#include <QList>
#include <QString>

// The keys that strike a code of one or two letters in one chord: the first letter with the left
// hand, the second with the right, each with its own key or with the two-key chord of the hand
// that does not own it.
inline QList<int> handKeys(QChar letter, chords::Hand hand)
{
    if (letter == u',' || letter == u'.') // right-hand keys of their own in the article window
        return { letter == u',' ? 188 : 190 };
    const chords::HandMap hands = chords::buildHandMap();
    const int own = letter.toUpper().unicode();
    if (chords::handOf(hands, own) == hand)
        return { own };
    for (const chords::ChordRegistration& chord : chords::twoKeyChords()) {
        if (chord.character == letter.unicode() && chord.hand == hand)
            return { chord.firstKey, chord.secondKey };
    }
    return {};
}

inline QList<int> chordKeys(const QString& code)
{
    QList<int> keys = handKeys(code[0], chords::Hand::Left);
    if (code.size() > 1)
        keys += handKeys(code[1], chords::Hand::Right);
    return keys;
}

// The X keycode of a virtual key (the evdev code + 8), for the keys the tests strike.
inline quint8 xKeycode(int virtualKey)
{
    static const QString rows[]
        = { QStringLiteral("QWERTYUIOP"), QStringLiteral("ASDFGHJKL"), QStringLiteral("ZXCVBNM") };
    static const int rowStarts[] = { 24, 38, 52 };
    for (int row = 0; row < 3; ++row) {
        const qsizetype at = rows[row].indexOf(QChar(virtualKey));
        if (virtualKey >= 'A' && virtualKey <= 'Z' && at >= 0)
            return quint8(rowStarts[row] + at);
    }
    if (virtualKey >= '1' && virtualKey <= '9')
        return quint8(10 + virtualKey - '1');
    switch (virtualKey) {
    case '0': return 19;
    case 8: return 22; // Backspace
    case 13: return 36; // Enter
    case 16: return 50; // left Shift
    case 27: return 9; // Esc
    case 32: return 65; // Space
    case 186: return 47; // semicolon
    case 188: return 59; // comma
    case 190: return 60; // full stop
    default: return 0;
    }
}
