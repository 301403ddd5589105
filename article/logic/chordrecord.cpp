#include "article/logic/chordrecord.h"

#include "chords/strokequality.h"

#include <QStringList>

namespace article {

namespace {

    bool beginsACode(const QStringList& codes, const QString& input)
    {
        for (const QString& code : codes) {
            if (code.startsWith(input))
                return true;
        }
        return false;
    }

    QChar letterAt(const QString& text, qsizetype i)
    {
        const QChar c = i < text.size() ? text[i].toLower() : QChar();
        return c == u' ' ? QChar() : c;
    }

    // The codes that the input so far begins and that go on past it, with the stroke that would
    // go on with each: the left hand its next letter, the right hand the one after.
    struct Continuations {
        QStringList codes;
        QList<chords::KeyList> strokes;
    };

    Continuations continuations(
        const QStringList& codes, const QString& before, const chords::ChordKeyboard& keyboard)
    {
        Continuations found;
        const qsizetype at = before.size();
        for (const QString& code : codes) {
            if (code.size() <= at || !code.startsWith(before))
                continue;
            const chords::KeyList keys
                = chords::strokeKeys(keyboard, letterAt(code, at), letterAt(code, at + 1));
            if (keys.isEmpty())
                continue;
            found.codes.append(code);
            found.strokes.append(keys);
        }
        return found;
    }

} // namespace

record::Stroke articleStroke(
    const JudgedChord& chord, const chords::ChordKeys& keys, const chords::ChordKeyboard& keyboard)
{
    const QStringList codes = chord.hint.split(u'|', Qt::SkipEmptyParts);
    // The code the chord was heading for: of those that go on from the input so far, the one
    // whose next stroke is nearest to the keys struck. None when the input is off every code
    // already: then no letter was to be typed.
    const Continuations next = continuations(codes, chord.codeBefore, keyboard);
    const qsizetype nearest = chords::nearestStroke(keys.struckKeys(), next.strokes);
    const QString target = nearest < 0 ? QString() : next.codes[nearest];
    record::Stroke stroke;
    stroke.expected = chord.piece + u' ' + chord.hint;
    stroke.typed = chord.codeAfter;
    stroke.right = chord.pieceTyped || beginsACode(codes, chord.codeAfter);
    stroke.spreadMs = keys.spreadMs();
    stroke.itemsDone = chord.pieceTyped ? int(chord.piece.size()) : 0;
    stroke.keys = keys.struckKeys();
    const qsizetype at = chord.codeBefore.size();
    const std::pair<chords::Hand, const QString*> hands[]
        = { { chords::Hand::Left, &chord.leftLetter },
              { chords::Hand::Right, &chord.rightLetter } };
    for (qsizetype i = 0; i < 2; ++i) {
        const QChar expected = letterAt(target, at + i);
        if (expected.isNull())
            continue;
        stroke.letters.append({ hands[i].first, expected, letterAt(*hands[i].second, 0),
            keyboard.keysFor(expected, hands[i].first) });
    }
    chords::StrokeQuality quality
        = chords::judgeStroke(keys.struckKeys(), next.strokes, stroke.right, keyboard);
    quality.spreadMs = stroke.spreadMs;
    quality.overlap = keys.overlapped();
    record::addQuality(stroke, quality, keyboard);
    return stroke;
}

} // namespace article
