// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/logic/chordalgebra.h"

#include "chords/chordkeyboard.h"
#include "ime/logic/rimekeys.h"
#include "platform/virtualkeys.h"

#include <QMap>

#include <algorithm>
#include <set>

namespace ime {

namespace {

    // The mark that stands for Shift at the end of a chord until the last rule.
    constexpr QChar ShiftMark = u'~';
    const QString ShiftKeys = QStringLiteral("{Shift_L}{Shift_R}");

    QString regexChar(QChar c)
    {
        return QStringLiteral(".^$|?*+()[]{}\\/").contains(c) ? QString(u'\\') + c : QString(c);
    }

    QString regexClass(const QString& keys)
    {
        QString text = QStringLiteral("[");
        for (QChar c : keys)
            text += QStringLiteral("]\\^-").contains(c) ? QString(u'\\') + c : QString(c);
        return text + u']';
    }

    // A character that no chord key is and no later rule matches: a letter in upper case, any
    // other printable character in its full-width form.
    QChar placeholder(QChar c)
    {
        return c.isLetter() ? c.toUpper() : QChar(char16_t(c.unicode() + 0xFEE0));
    }

    // The keys of one hand that the chord table uses, in the order of their virtual-key codes.
    struct HandKeys {
        QString keys;
        // By the pair of keys in alphabet order: the character the chord types.
        QMap<QString, QChar> pairs;
    };

} // namespace

platform::Result<ChordAlgebra> chordAlgebra(const chords::ChordKeyboard& keyboard, bool withShift)
{
    std::set<int> tableKeys;
    for (const chords::ChordRegistration& entry : chords::chordList()) {
        tableKeys.insert(entry.firstKey);
        if (entry.secondKey != 0)
            tableKeys.insert(entry.secondKey);
    }
    for (int key : { platform::vk::Comma, platform::vk::FullStop })
        if (!keyboard.letter(key, 0).isEmpty())
            tableKeys.insert(key);

    HandKeys hands[chords::Hands];
    for (int key : tableKeys) {
        const QChar name = rimeKeyChar(key);
        if (name.isNull())
            return platform::Failure { QStringLiteral("key %1 has no name in Rime").arg(key) };
        const QString alone = keyboard.letter(key, 0);
        if (!alone.isEmpty() && alone != QString(name))
            return platform::Failure {
                QStringLiteral("key %1 alone types %2, not itself").arg(key).arg(alone)
            };
        hands[size_t(keyboard.handOf(key))].keys += name;
    }
    const QString& left = hands[size_t(chords::Hand::Left)].keys;
    const QString& right = hands[size_t(chords::Hand::Right)].keys;
    const QString alphabet = left + right;
    for (const chords::ChordRegistration& entry : chords::twoKeyChords()) {
        const chords::Hand hand = keyboard.handOf(entry.firstKey);
        if (keyboard.handOf(entry.secondKey) != hand)
            return platform::Failure { QStringLiteral("chord %1+%2 takes both hands")
                                           .arg(entry.firstKey)
                                           .arg(entry.secondKey) };
        QString pair = QString(rimeKeyChar(entry.firstKey)) + rimeKeyChar(entry.secondKey);
        std::sort(pair.begin(), pair.end(),
            [&alphabet](QChar a, QChar b) { return alphabet.indexOf(a) < alphabet.indexOf(b); });
        const QString typed = keyboard.letter(entry.firstKey, entry.secondKey);
        if (typed.size() != 1 || typed.at(0).unicode() < 0x21 || typed.at(0).unicode() > 0x7E
            || typed.at(0) == u'/')
            return platform::Failure { QStringLiteral("chord %1 types %2").arg(pair, typed) };
        hands[size_t(hand)].pairs.insert(pair, typed.at(0));
    }

    ChordAlgebra algebra;
    algebra.alphabet = alphabet + u' ' + (withShift ? ShiftKeys : QString());
    QStringList& rules = algebra.rules;
    const QString shiftMark = regexChar(ShiftMark);
    if (withShift)
        rules << QStringLiteral("xform/(\\{Shift_[LR]\\})+$/%1/").arg(ShiftMark);
    // A left part starts the chord and ends before a key that is not the left hand's; a right
    // part starts after a key that is not the right hand's and ends before Space and Shift.
    const QString leftEnd = QStringLiteral("(?!%1)").arg(regexClass(left));
    const QString rightStart = QStringLiteral("(?<!%1)").arg(regexClass(right));
    const QString rightEnd = QStringLiteral("(?= ?%1?$)").arg(shiftMark);
    std::set<QChar> typed;
    for (chords::Hand hand : { chords::Hand::Left, chords::Hand::Right }) {
        const auto& pairs = hands[size_t(hand)].pairs;
        for (auto pair = pairs.cbegin(); pair != pairs.cend(); ++pair) {
            QString keys;
            for (QChar c : pair.key())
                keys += regexChar(c);
            const QString pattern = hand == chords::Hand::Left ? QString(u'^') + keys + leftEnd
                                                               : rightStart + keys + rightEnd;
            rules
                << QStringLiteral("xform/%1/%2/").arg(pattern, QString(placeholder(pair.value())));
            typed.insert(pair.value());
        }
    }
    rules << QStringLiteral("xform/^%1{2,}//").arg(regexClass(left));
    rules << QStringLiteral("xform/%1{2,}%2//").arg(regexClass(right), rightEnd);
    QString from, to;
    for (QChar c : typed) {
        from += placeholder(c);
        to += c;
    }
    rules << QStringLiteral("xlit/%1/%2/").arg(from, to);
    if (withShift)
        rules << QStringLiteral("xform/^(.*)%1$/\\U$1\\E/").arg(shiftMark);
    return algebra;
}

} // namespace ime
