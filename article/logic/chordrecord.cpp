#include "article/logic/chordrecord.h"

#include <QStringList>

namespace article {

namespace {

    // The code that the input so far is heading for: the first that it begins and that goes on
    // past it. None when the input is off every code already: then no letter was to be typed.
    QString targetCode(const QStringList& codes, const QString& before)
    {
        for (const QString& code : codes) {
            if (code.size() > before.size() && code.startsWith(before))
                return code;
        }
        return {};
    }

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

} // namespace

record::Stroke articleStroke(const JudgedChord& chord, const keypractice::ChordKeys& keys,
    const keypractice::ChordKeyboard& keyboard)
{
    const QStringList codes = chord.hint.split(u'|', Qt::SkipEmptyParts);
    const QString target = targetCode(codes, chord.codeBefore);
    record::Stroke stroke;
    stroke.expected = chord.piece + u' ' + chord.hint;
    stroke.typed = chord.codeAfter;
    stroke.right = chord.pieceTyped || beginsACode(codes, chord.codeAfter);
    stroke.spreadMs = keys.spreadMs();
    stroke.itemsDone = chord.pieceTyped ? int(chord.piece.size()) : 0;
    for (const int key : keys.struckKeys())
        stroke.keys.append(quint8(key));
    const qsizetype at = chord.codeBefore.size();
    const std::pair<record::Hand, const QString*> hands[]
        = { { record::Hand::Left, &chord.leftLetter },
              { record::Hand::Right, &chord.rightLetter } };
    for (qsizetype i = 0; i < 2; ++i) {
        const QChar expected = letterAt(target, at + i);
        if (expected.isNull())
            continue;
        const bool leftHand = hands[i].first == record::Hand::Left;
        stroke.letters.append({ hands[i].first, expected, letterAt(*hands[i].second, 0),
            keyboard.keysFor(expected, leftHand) });
    }
    return stroke;
}

} // namespace article
