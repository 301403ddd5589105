// SPDX-License-Identifier: GPL-3.0-or-later
// The rules made from the chord table, before any engine sees them.
#include "chords/chordkeyboard.h"
#include "ime/logic/chordalgebra.h"
#include "ime/logic/strokes.h"

#include <QtTest>

namespace ime {

class ChordAlgebraTest final : public QObject {
    Q_OBJECT

private slots:
    // The left hand's keys, the right hand's, then Space: each hand's part of a chord has its
    // place. Shift joins only in the English schema.
    void alphabetHoldsEveryKeyOfTheTableByHand()
    {
        const auto keyboard = chords::ChordKeyboard::withPunctuationKeys();
        const platform::Result<ChordAlgebra> plain = chordAlgebra(keyboard, false);
        QVERIFY2(plain.ok(), qPrintable(plain.message()));
        QCOMPARE(plain->alphabet, QStringLiteral("12345abcdefgqrstvwxz06789hijklmnopuy;,. "));
        const platform::Result<ChordAlgebra> shifted = chordAlgebra(keyboard, true);
        QCOMPARE(shifted->alphabet, plain->alphabet + QStringLiteral("{Shift_L}{Shift_R}"));
    }

    // One rule per two-key chord, two that silence a hand's stray keys, one transliteration; the
    // placeholders are never chord keys, so no rule takes another's output for keys.
    void oneRulePerChordAndPlaceholdersOutsideTheAlphabet()
    {
        const auto keyboard = chords::ChordKeyboard::withPunctuationKeys();
        const ChordAlgebra algebra = chordAlgebra(keyboard, false).value();
        const QList<chords::KeyList> strokes = tableStrokes(keyboard);
        const auto pairs
            = std::count_if(strokes.begin(), strokes.end(), [&keyboard](const chords::KeyList& s) {
                  return s.size() == 2 && keyboard.handOf(s[0]) == keyboard.handOf(s[1]);
              });
        QCOMPARE(algebra.rules.size(), pairs + 3);
        QVERIFY(algebra.rules.contains(QStringLiteral("xform/^ew(?![12345abcdefgqrstvwxz])/M/")));
        QVERIFY(algebra.rules.contains(
            QStringLiteral("xform/(?<![06789hijklmnopuy;,.])m\\.(?= ?~?$)/T/")));
        const QString last = algebra.rules.last();
        QVERIFY(last.startsWith(QStringLiteral("xlit/")));
        const QString placeholders = last.section(u'/', 1, 1);
        for (QChar c : placeholders)
            QVERIFY2(!algebra.alphabet.contains(c), qPrintable(QString(c)));
    }
};

} // namespace ime

QTEST_GUILESS_MAIN(ime::ChordAlgebraTest)
#include "tst_chordalgebra.moc"
