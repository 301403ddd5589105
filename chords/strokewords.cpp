// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/strokewords.h"

namespace chords {

namespace {

    // The keys of `keys` under `hand`, or under neither hand when `hand` is none.
    KeyList keysUnder(const KeyList& keys, const ChordKeyboard& keyboard, const Hand* hand)
    {
        KeyList under;
        for (const quint8 key : keys) {
            const bool handKey = keyboard.isHandKey(key);
            if (hand ? handKey && keyboard.handOf(key) == *hand : !handKey)
                under.append(key);
        }
        return under;
    }

    // Keys struck further apart than the learner's 齐按.
    constexpr QStringView NotTogether = u"未齐按";

} // namespace

void appendChordFaults(QString& text, const StrokeQuality& quality, const ChordKeyboard& keyboard,
    QStringView separator)
{
    auto part = [&text, separator](QStringView words) {
        if (!text.isEmpty())
            text += separator;
        text += words;
    };
    if (quality.overlap)
        part(u"上一击未松开");
    // Missing and extra keys of one hand are one part, so that a learner reads what that hand
    // did; a key under neither hand (Tab, Enter) is named without one.
    auto handPart = [&](const Hand* hand, QStringView handName) {
        const KeyList missing = keysUnder(quality.missing, keyboard, hand);
        const KeyList extra = keysUnder(quality.extra, keyboard, hand);
        if (missing.isEmpty() && extra.isEmpty())
            return;
        part(handName);
        if (!missing.isEmpty()) {
            text += u"少按 ";
            appendKeysText(text, missing);
        }
        if (!extra.isEmpty()) {
            if (!missing.isEmpty())
                text += u'、';
            text += u"多按 ";
            appendKeysText(text, extra);
        }
    };
    const Hand left = Hand::Left, right = Hand::Right;
    handPart(&left, u"左手");
    handPart(&right, u"右手");
    handPart(nullptr, u"");
    if (quality.missing.isEmpty() && quality.extra.isEmpty() && !quality.intended.isEmpty()) {
        part(u"应按 ");
        appendKeysText(text, quality.intended);
    }
}

void appendStruckKeys(
    QString& text, const KeyList& struck, qint64 spreadMs, int togetherMs, QStringView separator)
{
    if (struck.isEmpty())
        return;
    if (!text.isEmpty())
        text += separator;
    text += u"实按 ";
    appendKeysText(text, struck);
    if (struck.size() < 2)
        return;
    text += u" 相隔 ";
    text += QString::number(spreadMs);
    text += u" ms";
    if (struckApart(spreadMs, togetherMs)) {
        text += u" (";
        text += NotTogether;
        text += u')';
    }
}

void appendStruckApart(QString& text, qint64 spreadMs, int togetherMs, QStringView separator)
{
    if (!struckApart(spreadMs, togetherMs))
        return;
    if (!text.isEmpty())
        text += separator;
    text += NotTogether;
}

} // namespace chords
