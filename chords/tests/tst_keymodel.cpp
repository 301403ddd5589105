// SPDX-License-Identifier: GPL-3.0-or-later
// The key model: key list, hand map, chord table and the position texts that mark keys.
#include "chords/keymodel.h"

#include <QTest>

using namespace chords;

// One KeyModel serves every test slot. No slot here changes it, so each slot reads the same key
// list, hand map, chord table and position texts.
class TestKeyModel : public QObject {
    Q_OBJECT
private slots:
    // Rows pair a virtual-key code with the index of its drawn picture. Shift (16) gives 51, the
    // later of its two pictures. Codes without a picture give -1: 0, space, Control, and 300,
    // which lies past every byte code.
    void keyIndexMap_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("index");
        QTest::newRow("Shift: the later picture") << 16 << 51;
        QTest::newRow("space is not drawn") << 32 << -1;
        QTest::newRow("grave accent") << 192 << 0;
        QTest::newRow("Backspace") << 8 << 14;
        QTest::newRow("Q") << 81 << 16;
        QTest::newRow("Caps Lock") << 20 << 28;
        QTest::newRow("apostrophe") << 222 << 39;
        QTest::newRow("slash") << 191 << 50;
        QTest::newRow("Enter") << 13 << 52;
        QTest::newRow("no key") << 0 << -1;
        QTest::newRow("Control") << 17 << -1;
        QTest::newRow("out of range") << 300 << -1;
    }
    void keyIndexMap()
    {
        QFETCH(int, code);
        QFETCH(int, index);
        QCOMPARE(m_model.keyIndex(code), index);
    }

    // Looks up each picture's own code and expects that picture back. The one exception is index
    // 40: it holds the Shift code, which keyIndex resolves to 51.
    void everyDrawnKeyFindsItsPicture()
    {
        for (int index = 0; index < KeyCount; ++index) {
            if (index == 40)
                continue; // the left Shift picture: both Shift keys light 51
            QCOMPARE(m_model.keyIndex(KeyCodeList[index]), index);
        }
        int drawn = 0;
        // Counts the byte codes that reach a picture. Each code counts once, so the Shift code,
        // shared by two pictures, adds one to the 52.
        for (int code = 0; code < 256; ++code)
            drawn += m_model.keyIndex(code) >= 0;
        QCOMPARE(drawn, 52);
    }

    // Left for 1-5 and the left letters, right for every other code from 48 to 192, none else.
    void handMapMatchesTheHands()
    {
        // Digit and capital letter keys have their ASCII codes as virtual keys, so '1' is 49 and
        // 'Q' is 81. The hand map holds 1 for the left hand, 3 for the right and 0 for no hand.
        const QByteArray leftKeys = "12345QWERTASDFGZXCVB";
        for (int code = 0; code < 256; ++code) {
            const int expected = leftKeys.contains(char(code)) && code < 128
                ? 1
                : (code >= 48 && code <= 192 ? 3 : 0);
            QVERIFY2(
                m_model.keyboard().handMap()[code] == expected, qPrintable(QString::number(code)));
        }
        QCOMPARE(m_model.keyboard().handMap()[85], 3); // U among the left letters' codes
        QCOMPARE(m_model.keyboard().handMap()[13], 0);
        QCOMPARE(m_model.keyboard().handOf('T'), Hand::Left);
        // handMap()[16] is 0, since Shift is neither a left key nor in 48 to 192. handOf still
        // reads it as the right hand.
        QCOMPARE(m_model.keyboard().handOf(16), Hand::Right);
    }

    // Each row gives a character, the virtual-key codes of its two keys, and a position text of
    // two three-digit picture indices. For example, 'm' is 87 (W) with 69 (E), and W and E are
    // pictures 17 and 18, hence "017:018".
    void chordList_data()
    {
        QTest::addColumn<QChar>("character");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("position");
        // The chord list as the learner's chart gives it.
        const struct {
            char character;
            int first, second;
            const char* position;
        } rows[] = {
            { 'm', 87, 69, "017:018" },
            { 'i', 82, 69, "019:018" },
            { 'l', 83, 68, "030:031" },
            { 'y', 68, 70, "031:032" },
            { 'h', 67, 88, "043:042" },
            { 'j', 67, 86, "043:044" },
            { 'u', 70, 69, "032:018" },
            { 'n', 68, 86, "031:044" },
            { 'p', 87, 82, "017:019" },
            { 'k', 83, 70, "030:032" },
            { 'o', 86, 88, "044:042" },
            { '.', 70, 71, "032:033" },
            { 'd', 79, 85, "024:022" },
            { 'q', 76, 74, "037:035" },
            { 't', 77, 190, "047:049" },
            { 'r', 73, 85, "023:022" },
            { 'f', 73, 79, "023:024" },
            { 'a', 74, 75, "035:036" },
            { 'b', 75, 76, "036:037" },
            { 'g', 77, 188, "047:048" },
            { 'v', 190, 188, "049:048" },
            { 'e', 73, 74, "023:035" },
            { 'z', 74, 79, "035:024" },
            { 's', 77, 75, "047:036" },
            { 'c', 77, 76, "047:037" },
            { 'x', 73, 76, "023:037" },
            { 'w', 75, 190, "036:049" },
            { '"', 89, 85, "021:022" },
            { ':', 77, 78, "047:046" },
            { '!', 79, 80, "024:025" },
            { '?', 76, 186, "037:038" },
            { '6', 52, 51, "004:003" },
            { '7', 51, 50, "003:002" },
            { '8', 52, 50, "004:002" },
            { '9', 51, 82, "003:019" },
            { '0', 50, 82, "002:019" },
            { '1', 55, 56, "007:008" },
            { '2', 56, 57, "008:009" },
            { '3', 55, 57, "007:009" },
            { '4', 56, 85, "008:022" },
            { '5', 57, 85, "009:022" },
            { '.', 57, 48, "009:010" },
            { '.', 49, 50, "001:002" },
            { '%', 57, 73, "009:023" },
        };
        // The running number keeps the three '.' rows apart, since the character alone would
        // repeat.
        int number = 0;
        for (const auto& row : rows) {
            QTest::addRow("%d %c", ++number, row.character) << QChar(
                row.character) << row.first << row.second << QString::fromLatin1(row.position);
        }
    }
    void chordList()
    {
        QFETCH(QChar, character);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, position);
        const ChordTable& table = m_model.keyboard().chordTable();
        // Both orders of the two codes must find the character, so the table is symmetric.
        QCOMPARE(table.at(first, second), character);
        QCOMPARE(table.at(second, first), character);
        // The position text the row writes names its two keys.
        const KeyPair keys = chords::readPositionText(position);
        // Reading the text back must give the same two picture indices that the codes look up to.
        QCOMPARE(keys, (KeyPair { m_model.keyIndex(first), m_model.keyIndex(second) }));
        // The full stop is registered three times; the last registration's text stays.
        const QString expected = character == u'.' ? QStringLiteral("001:002") : position;
        QCOMPARE(m_model.twoKeyPositions()[character.unicode()], expected);
    }

    void singleKeys_data()
    {
        QTest::addColumn<QChar>("character");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("position");
        // A one-key character sits at its code paired with 0. Its position text writes "000" for
        // the missing second key.
        QTest::newRow("a") << QChar('a') << 65 << "029:000";
        QTest::newRow("m") << QChar('m') << 77 << "047:000";
        QTest::newRow("q") << QChar('q') << 81 << "016:000";
        QTest::newRow("z") << QChar('z') << 90 << "041:000";
        QTest::newRow("0") << QChar('0') << 48 << "010:000";
        QTest::newRow("1") << QChar('1') << 49 << "001:000";
        QTest::newRow("9") << QChar('9') << 57 << "009:000";
    }
    void singleKeys()
    {
        QFETCH(QChar, character);
        QFETCH(int, code);
        QFETCH(QString, position);
        QCOMPARE(m_model.keyboard().chordTable().at(code, 0), character);
        QCOMPARE(m_model.keyboard().chordTable().at(0, code), character);
        QCOMPARE(m_model.oneKeyPositions()[character.unicode()], position);
    }

    void everyLetterHasItsKeyAndOneChord()
    {
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            // Seven characters is the "NNN:NNN" form, so every letter has both a one-key and a
            // two-key position.
            QCOMPARE(m_model.oneKeyPositions()[uchar(letter)].size(), 7);
            QCOMPARE(m_model.twoKeyPositions()[uchar(letter)].size(), 7);
        }
    }

    // 36 single keys and 44 chords, each in two cells: nothing else is set.
    void nothingElseIsSet()
    {
        const ChordTable& table = m_model.keyboard().chordTable();
        int set = 0;
        for (int a = 0; a < 256; ++a) {
            for (int b = 0; b < 256; ++b)
                set += !table.at(a, b).isNull();
        }
        // (36 + 44) × 2 = 160. Each registration fills (a, b) and (b, a), single keys with 0 as
        // the other code. The full stop's three pairs are all different, so each adds two cells.
        QCOMPARE(set, 160);
        // Code 0 paired with 0 is no key at all, so that cell stays empty.
        QVERIFY(table.at(0, 0).isNull());
        QVERIFY(table.at(87, 16).isNull()); // Shift is not part of a chord
        QVERIFY(table.at(188, 0).isNull()); // comma alone types nothing here
        // The full stop and the colon come only from chords, so they have no one-key position.
        QVERIFY(m_model.oneKeyPositions()['.'].isEmpty());
        QVERIFY(m_model.oneKeyPositions()[':'].isEmpty());
    }

    void readPositionText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // "000" in the second place reads as NoKey, as does each place of an empty text.
        QTest::newRow("two keys") << "017:018" << 17 << 18;
        QTest::newRow("one key") << "029:000" << 29 << NoKey;
        QTest::newRow("empty") << "" << NoKey << NoKey;
    }
    void readPositionText()
    {
        QFETCH(QString, text);
        QFETCH(int, first);
        QFETCH(int, second);
        QCOMPARE(chords::readPositionText(text), (KeyPair { first, second }));
    }

    void theSharedListSplitsIntoSingleKeysAndChords()
    {
        // Single-key registrations carry 0 as the second key, and chords have a nonzero key in
        // both places.
        QCOMPARE(singleKeyRegistrations().size(), 36u);
        QCOMPARE(twoKeyChords().size(), 44u);
        for (const ChordRegistration& single : singleKeyRegistrations())
            QCOMPARE(single.secondKey, 0);
        for (const ChordRegistration& chord : twoKeyChords())
            QVERIFY(chord.firstKey != 0 && chord.secondKey != 0);
    }

private:
    KeyModel m_model;
};

// Nothing here needs a window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestKeyModel)
#include "tst_keymodel.moc"
