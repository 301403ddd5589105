// SPDX-License-Identifier: GPL-3.0-or-later
// The letters kept beside each stroke, the letters of a key practice stroke written before they
// were kept, and key names read back as keys.
#include "record/strokeletters.h"

#include <QTest>

using namespace record;

namespace {

// A stroke's letters as text of their own: "L:m>n" for the left hand, m expected and n typed,
// then "!" for a key left out and "+" for one too many.
QString described(const HandLetters& letters)
{
    QStringList parts;
    for (const HandLetter& letter : letters) {
        QString part
            = letter.hand == chords::Hand::Left ? QStringLiteral("L:") : QStringLiteral("R:");
        // A null letter is shown as '_' so that an empty hand stays visible in the text.
        part += letter.expected.isNull() ? QChar(u'_') : letter.expected;
        part += u'>';
        part += letter.typed.isNull() ? QChar(u'_') : letter.typed;
        // The flags are added missing first, then extra, so a letter with both shows "!+".
        if (letter.missing)
            part += u'!';
        if (letter.extra)
            part += u'+';
        parts << part;
    }
    return parts.join(u' ');
}

} // namespace

class TestStrokeLetters : public QObject {
    Q_OBJECT
private slots:
    // Each stored text is a hand letter, the expected and typed letters ('-' for none), then a
    // digit; the rows show 1 as missing, 2 as extra and 3 as both.
    void storedAndReadBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("letters");
        QTest::newRow("both hands right") << "Laa0Rbb0"
                                          << "L:a>a R:b>b";
        QTest::newRow("a hand that struck nothing, a key short") << "Lm-1"
                                                                 << "L:m>_!";
        QTest::newRow("a key too many and one short") << "Rqp3"
                                                      << "R:q>p!+";
        QTest::newRow("nothing expected of the hand") << "L-a2"
                                                      << "L:_>a+";
        // An empty text gives no letters, and no letters are written back as an empty text.
        QTest::newRow("no letters") << ""
                                    << "";
    }
    // Both directions are checked, so writing the letters that were read must give back the same
    // text.
    void storedAndReadBack()
    {
        QFETCH(QString, text);
        QFETCH(QString, letters);
        const HandLetters read = lettersFromText(text);
        QCOMPARE(described(read), letters);
        QCOMPARE(lettersText(read), text);
    }

    // Each of these texts gives no letters at all, even where a complete hand comes before the bad
    // part, as in "Laa0Rb".
    void textsThatAreNoLettersGiveNone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("cut short") << "Laa0Rb";
        QTest::newRow("no hand") << "Xaa0";
        QTest::newRow("no quality") << "Laax";
    }
    void textsThatAreNoLettersGiveNone()
    {
        QFETCH(QString, text);
        QVERIFY(lettersFromText(text).isEmpty());
    }

    // Each row gives the expected and typed captions, the hand mode, and the names of keys left
    // out and of keys struck too many.
    void keyPracticeStrokesOfEarlierRecords_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<chords::KeyMode>("hands");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("letters");
        QTest::newRow("both hands") << "ab"
                                    << "ab" << chords::KeyMode::BothHands << ""
                                    << ""
                                    << "L:a>a R:b>b";
        // The '-' in the typed caption leaves the right hand's typed letter null, and the missing
        // key "L" puts the '!' on that same letter.
        QTest::newRow("the right hand struck nothing, L left out")
            << "ab"
            << "a-" << chords::KeyMode::BothHands << "L"
            << ""
            << "L:a>a R:b>_!";
        QTest::newRow("left hand, a key too many") << "m"
                                                   << "p" << chords::KeyMode::LeftHand << ""
                                                   << "R"
                                                   << "L:m>p+";
        // In a one-hand mode the caption's single letter belongs to that hand, so here the right
        // hand takes it, with both flags set.
        QTest::newRow("right hand") << "a"
                                    << "b" << chords::KeyMode::RightHand << "J"
                                    << "L"
                                    << "R:a>b!+";
        // An empty expected caption gives no letters, even though two letters were typed.
        QTest::newRow("the caption was empty") << ""
                                               << "ab" << chords::KeyMode::BothHands << ""
                                               << ""
                                               << "";
    }
    void keyPracticeStrokesOfEarlierRecords()
    {
        QFETCH(QString, expected);
        QFETCH(QString, typed);
        QFETCH(chords::KeyMode, hands);
        QFETCH(QString, missing);
        QFETCH(QString, extra);
        QFETCH(QString, letters);
        const HandLetters found = keyStrokeLetters(expected, typed, hands, missing, extra);
        QCOMPARE(described(found), letters);
        // With the keys that type the expected letters.
        for (const HandLetter& letter : found)
            QVERIFY(letter.keys[0] != 0);
    }

    // Key names are joined by '+'; letters read as their character codes, Space as 32 and Esc as
    // 27, and an unknown name is skipped while the rest are still read.
    void keyNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("keys");
        QTest::newRow("letters") << "W+E+J+K" << QList<int> { 'W', 'E', 'J', 'K' };
        QTest::newRow("named keys") << "F+E+Space+Esc" << QList<int> { 'F', 'E', 32, 27 };
        QTest::newRow("none") << "" << QList<int> {};
        QTest::newRow("a name of no key") << "W+Nothing+E" << QList<int> { 'W', 'E' };
    }
    // keysFromText gives quint8 keys, which are widened to int so they can be compared with the
    // table's lists.
    void keyNames()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, keys);
        QList<int> read;
        for (const quint8 key : keysFromText(text))
            read << key;
        QCOMPARE(read, keys);
    }
};

QTEST_GUILESS_MAIN(TestStrokeLetters)
#include "tst_strokeletters.moc"
