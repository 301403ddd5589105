// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/verdict.h"

namespace keypractice {

Verdict strokeVerdict(
    const chords::StrokeQuality& quality, const chords::KeyList& struck, bool right, int togetherMs)
{
    QString text;
    text.reserve(64);
    auto part = [&text](QStringView words) {
        if (!text.isEmpty())
            text += QLatin1String(",  ");
        text += words;
    };
    if (quality.overlap)
        part(u"上一击未松开");
    if (!quality.missing.isEmpty()) {
        part(u"少按 ");
        chords::appendKeysText(text, quality.missing);
    }
    if (!quality.extra.isEmpty()) {
        part(u"多按 ");
        chords::appendKeysText(text, quality.extra);
    }
    if (!right && quality.missing.isEmpty() && quality.extra.isEmpty()
        && !quality.intended.isEmpty()) {
        part(u"应按 ");
        chords::appendKeysText(text, quality.intended);
    }
    if (!struck.isEmpty()) {
        part(u"");
        chords::appendKeysText(text, struck);
        if (struck.size() > 1) {
            text += u" 相隔 ";
            text += QString::number(quality.spreadMs);
            text += quality.spreadMs <= togetherMs ? QStringView(u" ms")
                                                   : QStringView(u" ms (未齐按)");
        }
    }
    return { text, chords::isGoodStroke(quality, right, togetherMs) };
}

QString VerdictLine::text() const
{
    if (!judged)
        return {};
    return strokeVerdict(quality, struck, right, togetherMs).text;
}

} // namespace keypractice
