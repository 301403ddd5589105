// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/strokeletters.h"

#include <QHash>

namespace record {

namespace {

    // Each hand takes this many characters in the stored text, so `lettersFromText` only accepts a
    // length that is a multiple of four: "Lmm0Rab1" gives two hands.
    constexpr qsizetype LetterWidth = 4;
    constexpr QChar None = u'-';

    // A null letter is written as '-' so that each hand keeps exactly four characters. `read`
    // undoes this, so a letter that really is '-' reads back as null.
    QChar stored(QChar letter) { return letter.isNull() ? None : letter; }
    QChar read(QChar letter) { return letter == None ? QChar() : letter; }

} // namespace

QString lettersText(std::span<const HandLetter> letters)
{
    QString text;
    text.reserve(qsizetype(letters.size()) * LetterWidth);
    for (const HandLetter& letter : letters) {
        text += letter.hand == chords::Hand::Left ? u'L' : u'R';
        text += stored(letter.expected);
        text += stored(letter.typed);
        // The digit adds 1 for a key left out and 2 for a key too many. Missing alone gives '1',
        // extra alone gives '2', and both give '3'.
        text += QChar(u'0' + (letter.missing ? 1 : 0) + (letter.extra ? 2 : 0));
    }
    return text;
}

HandLetters lettersFromText(QStringView text)
{
    HandLetters letters;
    // A length that is not a multiple of four yields no letters at all, not a partial list.
    if (text.size() % LetterWidth != 0)
        return letters;
    for (qsizetype at = 0; at < text.size(); at += LetterWidth) {
        const QChar hand = text[at];
        // A character below '0' makes this negative and one above '3' makes it too large, so both
        // fail the range check.
        const int quality = text[at + 3].unicode() - u'0';
        if ((hand != u'L' && hand != u'R') || quality < 0 || quality > 3)
            return {};
        HandLetter letter;
        letter.hand = hand == u'L' ? chords::Hand::Left : chords::Hand::Right;
        letter.expected = read(text[at + 1]);
        letter.typed = read(text[at + 2]);
        // Bits 1 and 2 undo the sum made in `lettersText`. The letter's keys are not stored in the
        // text and are left unset here.
        letter.missing = quality & 1;
        letter.extra = quality & 2;
        letters.append(letter);
    }
    return letters;
}

chords::KeyList keysFromText(QStringView text)
{
    // Built once, on the first call, from the name `keysText` gives each code 1–255 on its own.
    // When two codes share a name the lower code is kept, and a code whose name is empty cannot be
    // found.
    static const QHash<QString, quint8> codes = [] {
        QHash<QString, quint8> byName;
        for (int code = 1; code < 256; ++code) {
            const QString name = chords::keysText(chords::KeyList { quint8(code) });
            if (!name.isEmpty() && !byName.contains(name))
                byName.insert(name, quint8(code));
        }
        return byName;
    }();
    chords::KeyList keys;
    // Returning early keeps an empty text from being split into one empty name.
    if (text.isEmpty())
        return keys;
    // A key named "+" would split; none is.
    for (const QStringView name : text.split(u'+')) {
        const auto code = codes.constFind(name.toString());
        // Names not in the table are skipped. Once `Capacity` keys are held, later names are
        // dropped, so the first ones in text order are kept.
        if (code != codes.cend() && keys.size() < chords::KeyList::Capacity)
            keys.append(*code);
    }
    return keys;
}

HandLetters keyStrokeLetters(QStringView expected, QStringView typed, chords::KeyMode hands,
    QStringView missingKeys, QStringView extraKeys)
{
    // One keyboard is shared by every call. A hand counts as struck only when some named key is
    // one the keyboard gives to that hand.
    static const chords::ChordKeyboard keyboard;
    auto handStruck = [](QStringView names, chords::Hand hand) {
        for (const quint8 key : keysFromText(names)) {
            if (keyboard.handOf(key) == hand)
                return true;
        }
        return false;
    };
    HandLetters letters;
    auto add = [&](chords::Hand hand, qsizetype at) {
        // A position past the end of `expected` adds nothing, so an empty expected text gives no
        // letters.
        if (at >= expected.size())
            return;
        HandLetter letter;
        letter.hand = hand;
        letter.expected = read(expected[at]);
        // A typed text shorter than the expected one leaves this hand's typed letter null, just as
        // '-' does.
        letter.typed = at < typed.size() ? read(typed[at]) : QChar();
        letter.keys = keyboard.keysFor(letter.expected, hand);
        // The flags are set per hand: any key in the list that belongs to this hand marks it,
        // whichever letter it was.
        letter.missing = handStruck(missingKeys, hand);
        letter.extra = handStruck(extraKeys, hand);
        letters.append(letter);
    };
    switch (hands) {
    // With both hands, position 0 of each text belongs to the left hand and position 1 to the
    // right. A one-hand mode reads position 0. For example, "ab" and "a-" give left 'a'/'a' and
    // right 'b'/null.
    case chords::KeyMode::BothHands:
        add(chords::Hand::Left, 0);
        add(chords::Hand::Right, 1);
        break;
    case chords::KeyMode::LeftHand: add(chords::Hand::Left, 0); break;
    case chords::KeyMode::RightHand: add(chords::Hand::Right, 0); break;
    }
    return letters;
}

} // namespace record
