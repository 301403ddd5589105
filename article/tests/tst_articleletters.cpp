// SPDX-License-Identifier: GPL-3.0-or-later
// What the record keeps of an article chord: right or wrong, the letter each hand was to type and
// the keys it left out, and what of the input code it keeps from the stroke before.
#include "article/logic/articleletters.h"

#include "platform/virtualkeys.h"

#include <QTest>

using namespace article;

namespace {

// One keyboard, with its punctuation keys, both builds the strokes and judges them, so the keys
// struck are the ones articleHeading expects.
const chords::ChordKeyboard Keyboard = chords::ChordKeyboard::withPunctuationKeys();

// The keys that type `left` with the left hand and `right` with the right, ' ' for none.
chords::KeyList strokeOf(char left, char right)
{
    // A blank side becomes a null QChar, so that hand is given no letter: strokeOf('u', ' ') is
    // the left hand's chord for u alone.
    return chords::strokeKeys(
        Keyboard, left == ' ' ? QChar() : QChar(left), right == ' ' ? QChar() : QChar(right));
}

} // namespace

class TestArticleLetters : public QObject {
    Q_OBJECT
private slots:
    void rightOrWrong_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("pieceTyped");
        QTest::addColumn<bool>("right");
        // Each row gives the hint, the input code before and after the stroke, whether the stroke
        // typed the piece, and whether it is to count right.
        QTest::newRow("typed the piece") << "|vs|"
                                         << ""
                                         << "vs" << true << true;
        // A single letter added to an empty code counts wrong, since the window drops it; one
        // letter added after others (two rows below) counts right.
        QTest::newRow("F+E alone: a lone letter the window drops") << "|ud|"
                                                                   << ""
                                                                   << "u" << false << false;
        QTest::newRow("R alone in English") << "|re|"
                                            << ""
                                            << "r" << false << false;
        QTest::newRow("Esc: nothing added") << "|ud|"
                                            << ""
                                            << "" << false << false;
        // Shortening the code is wrong even though kh still begins khlg.
        QTest::newRow("Backspace: the code shorter") << "|khlg|"
                                                     << "khl"
                                                     << "kh" << false << false;
        // Two letters that begin the code count right without finishing it.
        QTest::newRow("two letters on the way") << "|khlg|"
                                                << ""
                                                << "kh" << false << true;
        QTest::newRow("one letter after others") << "|khlg|"
                                                 << "kh"
                                                 << "khl" << false << true;
        // vx begins no code of the hint, so the stroke is wrong.
        QTest::newRow("off every code") << "|vs|"
                                        << ""
                                        << "vx" << false << false;
        // In English the capital itself is the code, so H both types the piece and counts right.
        QTest::newRow("a capital that is the code") << "|H|"
                                                    << ""
                                                    << "H" << true << true;
    }
    void rightOrWrong()
    {
        QFETCH(QString, hint);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, pieceTyped);
        QFETCH(bool, right);
        // The hint goes through hintCodes, and the result is judged together with the codes before
        // and after the stroke and whether the piece was typed.
        QCOMPARE(articleStrokeRight({ hintCodes(hint), before, after, pieceTyped }), right);
    }

    // The letters each hand was to type ('-' none, left then right), the keys left out and the
    // stroke meant when the chord was wrong.
    void theStrokeMeant_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("before");
        QTest::addColumn<chords::KeyList>("struck");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("intended");
        // H can come from the right hand's own key or from the left hand's chord for h; the letter
        // is credited to the hand that struck it.
        QTest::newRow("an English capital with the right hand's own key")
            << "|H|"
            << "" << chords::KeyList { 'H' } << true << "-h"
            << ""
            << "";
        QTest::newRow("the same capital with the left hand's chord")
            << "|H|"
            << "" << strokeOf('h', ' ') << true << "h-"
            << ""
            << "";
        QTest::newRow("both letters in one chord") << "|vs|"
                                                   << "" << strokeOf('v', 's') << true << "vs"
                                                   << ""
                                                   << "";
        // F+E types u with the left hand, but the right hand's O+U for d was left out, so the
        // stroke meant was the whole F+E+O+U.
        QTest::newRow("a lone first letter is no whole stroke")
            << "|ud|"
            << "" << strokeOf('u', ' ') << false << "ud"
            << "O+U"
            << "F+E+O+U";
        // With kh already typed, L alone adds l; struck with its own key, l goes to the right
        // hand.
        QTest::newRow("a letter after others, with either hand")
            << "|khlg|"
            << "kh" << chords::KeyList { 'L' } << true << "-l"
            << ""
            << "";
        // Escape edits the code rather than adding to it, so neither hand had a letter to type and
        // no key is missing.
        QTest::newRow("Esc edits the code: no letter was to be typed")
            << "|ud|"
            << "" << chords::KeyList { platform::vk::Escape } << false << "--"
            << ""
            << "";
        // With x typed the input is off every code, so a and b are not credited as letters that
        // were meant.
        QTest::newRow("nothing was to be typed once off every code")
            << "|ab|"
            << "x" << strokeOf('a', 'b') << false << "--"
            << ""
            << "";
    }
    void theStrokeMeant()
    {
        QFETCH(QString, hint);
        QFETCH(QString, before);
        QFETCH(chords::KeyList, struck);
        QFETCH(bool, right);
        QFETCH(QString, letters);
        QFETCH(QString, missing);
        QFETCH(QString, intended);
        const ArticleHeading heading
            = articleHeading({ hintCodes(hint), before, {}, false }, struck, right, Keyboard);
        QString found;
        // A null letter shows as '-', giving a two-character string, left hand then right, to
        // compare.
        found += heading.left.isNull() ? QChar(u'-') : heading.left;
        found += heading.right.isNull() ? QChar(u'-') : heading.right;
        QCOMPARE(found, letters);
        QCOMPARE(chords::keysText(heading.quality.missing), missing);
        QCOMPARE(chords::keysText(heading.quality.intended), intended);
    }

    void whatIsKeptOfTheCode_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("kept");
        // The code before is a prefix of the new one, so all four of its letters are kept.
        QTest::newRow("letters added") << "mxxo"
                                       << "mxxoxo" << 4;
        QTest::newRow("a new piece") << ""
                                     << "vs" << 0;
        // Shift changed the case, so ab is no prefix of ABC and nothing is kept.
        QTest::newRow("Shift made the code capitals") << "ab"
                                                      << "ABC" << 0;
        // Only the shared start kh survives the Backspace: 2 characters.
        QTest::newRow("Backspace") << "khl"
                                   << "kh" << 2;
    }
    void whatIsKeptOfTheCode()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, kept);
        QCOMPARE(keptCode(before, after), kept);
    }
};

QTEST_GUILESS_MAIN(TestArticleLetters)
#include "tst_articleletters.moc"
