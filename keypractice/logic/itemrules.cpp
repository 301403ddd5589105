// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/itemrules.h"

#include "chords/chordkeyboard.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace keypractice {

namespace {

    constexpr int FewestRandomItems = 5;
    constexpr int MostRandomItems = 10000;

    // A position in [0, size) from a draw in [0, 1); a source that strays outside stays inside.
    int drawIndex(platform::RandomSource& random, int size)
    {
        const double position = std::floor(random.next() * size);
        return std::clamp(int(position), 0, size - 1);
    }

    bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

} // namespace

QStringView randomLetterSet(chords::KeyMode mode)
{
    // One hand practises the letters it types by chords, as the chord table has them.
    static const chords::ChordKeyboard keyboard;
    static const QString left = keyboard.lettersByChord(chords::Hand::Left);
    static const QString right = keyboard.lettersByChord(chords::Hand::Right);
    switch (mode) {
    case chords::KeyMode::LeftHand: return left;
    case chords::KeyMode::RightHand: return right;
    case chords::KeyMode::BothHands: break;
    }
    return u"abcdefghijklmnopqrstuvwxyz";
}

QString practiceFolderName(chords::KeyMode mode)
{
    switch (mode) {
    case chords::KeyMode::LeftHand: return QStringLiteral("练习文件/左手练习");
    case chords::KeyMode::RightHand: return QStringLiteral("练习文件/右手练习");
    case chords::KeyMode::BothHands: break;
    }
    return QStringLiteral("练习文件/双手并击");
}

QString practiceLetters(QStringView text)
{
    QString letters;
    letters.reserve(text.size());
    for (QChar c : text) {
        if (c >= u'a' && c <= u'z')
            letters += c;
    }
    return letters;
}

QStringList cutItems(QStringView letters, chords::KeyMode mode)
{
    const int length = mode == chords::KeyMode::BothHands ? 2 : 1;
    const qsizetype count = letters.size() / length;
    QStringList items;
    items.reserve(count);
    for (qsizetype k = 0; k < count; ++k)
        items << letters.sliced(k * length, length).toString();
    return items;
}

void sattoloShuffle(QString& letters, platform::RandomSource& random)
{
    const int n = int(letters.size());
    for (int i = 0; i + 1 < n; ++i) {
        // A position strictly after i: no letter can stay where it is.
        const int j = i + 1 + drawIndex(random, n - 1 - i);
        std::swap(letters[i], letters[j]);
    }
}

QStringList randomItems(int count, chords::KeyMode mode, platform::RandomSource& random)
{
    const QStringView set = randomLetterSet(mode);
    const int length = mode == chords::KeyMode::BothHands ? 2 : 1;
    QStringList items;
    items.reserve(count);
    for (int k = 0; k < count; ++k) {
        QString item;
        for (int i = 0; i < length; ++i)
            item += set[drawIndex(random, int(set.size()))];
        items << item;
    }
    return items;
}

double leadingNumber(QStringView text)
{
    // The characters of the number without blanks or a plus sign, in the form from_chars reads,
    // which ignores the locale and stops where the number does ("12e" reads 12).
    std::string number;
    enum class Part { Sign, Whole, Fraction, ExponentSign, Exponent } part = Part::Sign;
    bool negativeExponent = false;
    for (QChar c : text) {
        if (isBlank(c))
            continue;
        if (c >= u'0' && c <= u'9') {
            if (part == Part::Sign)
                part = Part::Whole;
            else if (part == Part::ExponentSign)
                part = Part::Exponent;
        } else if ((c == u'+' || c == u'-') && (part == Part::Sign || part == Part::ExponentSign)) {
            if (part == Part::ExponentSign)
                negativeExponent = c == u'-';
            part = part == Part::Sign ? Part::Whole : Part::Exponent;
            if (c == u'+')
                continue;
        } else if (c == u'.' && (part == Part::Sign || part == Part::Whole)) {
            part = Part::Fraction;
        } else if ((c == u'e' || c == u'E' || c == u'd' || c == u'D')
            && (part == Part::Whole || part == Part::Fraction)) {
            part = Part::ExponentSign;
            number += 'e';
            continue;
        } else {
            break;
        }
        number += char(c.unicode());
    }
    double value = 0;
    const char* first = number.data();
    const char* last = first + number.size();
    const std::errc error = std::from_chars(first, last, value).ec;
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double: a huge count, or none.
        if (negativeExponent)
            return 0;
        return number.starts_with('-') ? -HUGE_VAL : HUGE_VAL;
    }
    return error == std::errc() ? value : 0;
}

std::optional<int> wantedItemCount(QStringView text)
{
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const double count = std::nearbyint(leadingNumber(text));
    if (count < FewestRandomItems || count > MostRandomItems)
        return std::nullopt;
    return int(count);
}

} // namespace keypractice
