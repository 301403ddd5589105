// SPDX-License-Identifier: GPL-3.0-or-later
// What the practice record keeps of an article chord: the piece and its hint, the input code,
// right or wrong, and the letters each hand was to type.
#include "article/logic/articleletters.h"
#include "article/logic/chordrecord.h"
#include "article/testing/chordstrokes.h"

#include <QTest>

using namespace article;

// Each test builds a record::StoredStroke with articleStroke from a piece, its hint, the typed
// text before and after the chord, the letter each hand struck and whether the piece was finished,
// then reads back what the record kept.
class TestChordRecord : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the hint, the input code before and after the chord, and the keys struck. It
    // also gives the fields the stroke must hold: whether the piece was finished, whether the
    // chord was right, each hand's expected letter, and the keys left out.
    void strokes_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QList<int>>("struck");
        QTest::addColumn<bool>("pieceTyped");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("expectedLetters"); // left then right, '-' for none
        QTest::addColumn<QString>("missing");
        QTest::newRow("shuangpin typed") << "|vs|"
                                         << ""
                                         << "vs" << chordKeys("vs") << true << true << "vs"
                                         << "";
        // The right hand struck I+L (x) for M+K (s): both left out, and other keys struck.
        QTest::newRow("shuangpin wrong") << "|vs|"
                                         << ""
                                         << "vx" << chordKeys("vx") << false << false << "vs"
                                         << "M+K";
        QTest::newRow("F+E alone on a shuangpin piece: the window drops the u")
            << "|ud|"
            << ""
            << "u" << chordKeys("u") << false << false << "ud"
            << "O+U";
        // A single non-letter key with nothing typed leaves both hand slots at '-' and no missing
        // keys: the stroke asks nothing of either hand.
        QTest::newRow("Esc: nothing typed, nothing to type")
            << "|ud|"
            << ""
            << "" << QList<int> { 27 } << false << false << "--"
            << "";
        QTest::newRow("five-stroke, first chord")
            << "|khlg|"
            << ""
            << "kh" << chordKeys("kh") << false << true << "kh"
            << "";
        QTest::newRow("five-stroke, second chord")
            << "|khlg|"
            << "kh"
            << "khlg" << chordKeys("lg") << true << true << "lg"
            << "";
        // After kh, the letter L struck alone fills only the right slot, "-l"; the left hand is
        // not expected to have typed anything.
        QTest::newRow("five-stroke, a letter alone after others")
            << "|khlg|"
            << "kh"
            << "khl" << QList<int> { 'L' } << false << true << "-l"
            << "";
        // With kh already typed, the input is heading for the code khk of the hint, so only a
        // left-hand k is expected.
        QTest::newRow("the code the input heads for")
            << "|k|kh|khk|"
            << "kh"
            << "khk" << chordKeys("k") << true << true << "k-"
            << "";
        // The text before, x, starts none of the codes ab or cd. So no letter is expected and no
        // key counts as missing, even though the chord is wrong.
        QTest::newRow("after a wrong start, nothing was to be typed")
            << "|ab|cd|"
            << "x"
            << "xab" << chordKeys("ab") << false << false << "--"
            << "";
        QTest::newRow("English, the space is no letter")
            << "|ab |"
            << ""
            << "ab " << chordKeys("ab") + QList { 32 } << true << true << "ab"
            << "";
        // An uppercase H is expected as the lowercase letter h, in the right slot.
        QTest::newRow("an English capital with the right hand's own key")
            << "|H|"
            << ""
            << "H" << QList<int> { 'H' } << true << true << "-h"
            << "";
    }
    void strokes()
    {
        QFETCH(QString, hint);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QList<int>, struck);
        QFETCH(bool, pieceTyped);
        QFETCH(bool, right);
        QFETCH(QString, expectedLetters);
        QFETCH(QString, missing);
        chords::ChordKeys keys;
        // The table rows use the keyboard with punctuation keys; the two tests below use a default
        // ChordKeyboard.
        const chords::ChordKeyboard keyboard = chords::ChordKeyboard::withPunctuationKeys();
        for (const int key : struck)
            (void)keys.press(key, keyboard.handOf(key));
        // The letter of each hand is looked up from the first two entries of its struck keys. It
        // is passed to articleStroke alongside the hint and the before/after text.
        const QString left = keyboard.letter(keys.leftKeys()[0], keys.leftKeys()[1]);
        const QString rightHand = keyboard.letter(keys.rightKeys()[0], keys.rightKeys()[1]);
        const record::StoredStroke stroke = articleStroke(
            { QStringLiteral("中"), hint, before, after, left, rightHand, pieceTyped }, keys,
            keyboard);
        QCOMPARE(stroke.expected, QStringLiteral("中 ") + hint);
        QCOMPARE(stroke.typed, after);
        // The expected value is not fixed in the row: it must equal whatever keptCode gives for
        // the same before and after texts.
        QCOMPARE(stroke.codeKept, int(keptCode(before, after)));
        QCOMPARE(stroke.right, right);
        QCOMPARE(stroke.itemsDone, pieceTyped ? 1 : 0);
        QString letters;
        for (const chords::Hand hand : { chords::Hand::Left, chords::Hand::Right }) {
            QChar letter(u'-');
            // For each hand, the loop keeps the last letter recorded for it. A hand with no
            // HandLetter keeps '-', which the expectedLetters column uses for "none".
            for (const record::HandLetter& handLetter : stroke.letters) {
                if (handLetter.hand == hand)
                    letter = handLetter.expected;
            }
            letters += letter;
        }
        QCOMPARE(letters, expectedLetters);
        QCOMPARE(chords::keysText(stroke.missingKeys), missing);
    }

    // How the chord went, against the nearest of the strokes that would have gone on with a code
    // of the piece: here "ma" of |xy|ma| (W+E, J+K), struck with K missing.
    void theChordAgainstTheNearestCode()
    {
        chords::ChordKeys keys;
        const chords::ChordKeyboard keyboard;
        // The clock is advanced before each press, so W, E and J land at 1030, 1060 and 1090. The
        // expected spread of 60 ms is 1090 − 1030.
        quint64 at = 1000;
        for (const int key : { 'W', 'E', 'J' })
            (void)keys.press(key, keyboard.handOf(key), at += 30);
        const record::StoredStroke stroke = articleStroke(
            { QStringLiteral("妈"), QStringLiteral("|xy|ma|"), {}, QStringLiteral("mj"),
                QStringLiteral("m"), QStringLiteral("j"), false },
            keys, keyboard);
        QVERIFY(!stroke.right);
        QCOMPARE(stroke.spreadMs, 60);
        QCOMPARE(chords::keysText(stroke.missingKeys), QStringLiteral("K"));
        QCOMPARE(chords::keysText(stroke.extraKeys), QString());
        QCOMPARE(chords::keysText(stroke.intended), QStringLiteral("W+E+J+K"));
        QVERIFY(!stroke.overlap);
        // The letters each hand was to type are those of the nearer code, ma.
        QCOMPARE(stroke.letters.size(), 2);
        QCOMPARE(stroke.letters[0].expected, QChar(u'm'));
        QCOMPARE(stroke.letters[1].expected, QChar(u'a'));
        // The right hand's a needs J+K and only J was struck, so its letter is the one flagged
        // missing.
        QVERIFY(stroke.letters[1].missing);
        QVERIFY(!stroke.letters[0].missing);
    }

    // The keys each hand types its expected letter with: its own key, or a chord of its two.
    void handKeysOfTheExpectedLetters()
    {
        // No key is struck here, yet each letter still carries its keys, W+E and J+K. These come
        // from the expected letters m and a, not from anything pressed.
        const chords::ChordKeys keys;
        const chords::ChordKeyboard keyboard;
        const record::StoredStroke stroke = articleStroke(
            { QStringLiteral("妈"), QStringLiteral("|ma|"), {}, QStringLiteral("ma"),
                QStringLiteral("m"), QStringLiteral("a"), true },
            keys, keyboard);
        QCOMPARE(stroke.letters.size(), 2);
        QCOMPARE(stroke.letters[0].expected, QChar(u'm'));
        QCOMPARE(stroke.letters[0].typed, QChar(u'm'));
        QCOMPARE(chords::keysText(stroke.letters[0].keys), QStringLiteral("W+E"));
        QCOMPARE(chords::keysText(stroke.letters[1].keys), QStringLiteral("J+K"));
    }
};

// The test runs with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestChordRecord)
#include "tst_chordrecord.moc"
