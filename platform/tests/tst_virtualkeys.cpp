// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/virtualkeys.h"

#include <QTest>

class TestVirtualKeys : public QObject {
    Q_OBJECT
private slots:
    void byPhysicalPosition_data()
    {
        QTest::addColumn<int>("keycode");
        QTest::addColumn<int>("virtualKey");
        // Named rows in a local table keep the many keycode cases compact; the loop below turns
        // each one into a data row.
        const struct {
            const char* name;
            // keycode is an X keycode. The two Shift rows and the two Enter rows show both sides
            // giving one virtual key. 250 lies past the known keys and 300 past the 256-entry
            // table, and both give 0.
            int keycode;
            int virtualKey;
            // clang-format off
        } rows[] = {
            { "Esc", 9, 27 }, { "1", 10, 49 }, { "9", 18, 57 }, { "0", 19, 48 }, { "minus", 20, 189 },
            { "equals", 21, 187 }, { "Backspace", 22, 8 }, { "Tab", 23, 9 }, { "Q", 24, 81 },
            { "W", 25, 87 }, { "P", 33, 80 }, { "[", 34, 219 }, { "]", 35, 221 }, { "Enter", 36, 13 },
            { "A", 38, 65 }, { "L", 46, 76 }, { ";", 47, 186 }, { "'", 48, 222 }, { "`", 49, 192 },
            { "left Shift", 50, 16 }, { "\\", 51, 220 }, { "Z", 52, 90 }, { "M", 58, 77 },
            { ",", 59, 188 }, { ".", 60, 190 }, { "/", 61, 191 }, { "right Shift", 62, 16 },
            { "Space", 65, 32 }, { "Caps Lock", 66, 20 }, { "keypad Enter", 104, 13 },
            { "unknown", 250, 0 }, { "beyond a byte", 300, 0 },
        };
        // clang-format on
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.keycode << row.virtualKey;
    }
    void byPhysicalPosition()
    {
        QFETCH(int, keycode);
        QFETCH(int, virtualKey);
        QCOMPARE(platform::vk::fromX11Keycode(quint32(keycode)), virtualKey);
    }

    void byQtKey_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("virtualKey");
        QTest::newRow("W") << int(Qt::Key_W) << 87;
        QTest::newRow("7") << int(Qt::Key_7) << 55;
        // A shifted symbol maps to the key it shares: Colon gives Semicolon's 186, Less gives the
        // comma key, and Percent gives the 5 key, 53.
        QTest::newRow("colon is the semicolon key") << int(Qt::Key_Colon) << 186;
        QTest::newRow("semicolon") << int(Qt::Key_Semicolon) << 186;
        QTest::newRow("less is the comma key") << int(Qt::Key_Less) << 188;
        QTest::newRow("greater is the full-stop key") << int(Qt::Key_Greater) << 190;
        QTest::newRow("percent is the 5 key") << int(Qt::Key_Percent) << 53;
        // Qt reports Shift+Tab as Backtab, which is still the Tab key, 9.
        QTest::newRow("Backtab is Tab") << int(Qt::Key_Backtab) << 9;
        QTest::newRow("Return") << int(Qt::Key_Return) << 13;
        QTest::newRow("Shift") << int(Qt::Key_Shift) << 16;
        QTest::newRow("grave") << int(Qt::Key_QuoteLeft) << 192;
        // F1 is 112, the start of the run that the function keys count up from.
        QTest::newRow("F1") << int(Qt::Key_F1) << 112;
        // Any Qt key without a mapping gives 0.
        QTest::newRow("no key") << int(Qt::Key_unknown) << 0;
    }
    void byQtKey()
    {
        QFETCH(int, qtKey);
        QFETCH(int, virtualKey);
        QCOMPARE(platform::vk::fromQtKey(qtKey), virtualKey);
    }
};

QTEST_GUILESS_MAIN(TestVirtualKeys)
#include "tst_virtualkeys.moc"
