// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window driven on a real X server: the word is typed key by key, the buttons are
// clicked with the pointer, and the shipped five-stroke file shows the result.
#include "shippedtables.h"
#include "ui/testing/keyevents.h"
#include "windowfixture.h"
#include "xtestinput.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

using ui::testing::XTestKeyboard;

namespace {

// X keycodes of the code's letters.
constexpr quint8 C = 54, R = 27, U = 30;

void clickOn(QWidget* control) { xtest::click(control->mapToGlobal(control->rect().center())); }

void typeLetter(quint8 keycode)
{
    XTestKeyboard::press(keycode);
    XTestKeyboard::release(keycode);
}

} // namespace

class TestFrmLexmendX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { CHORDLET_REQUIRE_XTEST(); }

    void typedWordIsAddedOnYesOnly_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void typedWordIsAddedOnYesOnly()
    {
        QFETCH(bool, yes);
        const QByteArray shipped = shippedTable(QStringLiteral("fiveCode.txt"));
        WindowFixture f(shippedTable(QStringLiteral("SpellCode.txt")), shipped);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        auto* txtChar = f.control<QLineEdit>("txtChar");
        auto* txtCode = f.control<QLineEdit>("txtCode");

        clickOn(txtChar);
        QTRY_COMPARE(QApplication::focusWidget(), txtChar);
        {
            xtest::CharacterKey key;
            QVERIFY(key.ready());
            const QString word = QStringLiteral("双打练习");
            for (qsizetype i = 0; i < word.size(); ++i) {
                key.strike(word[i].unicode());
                // The key carries the next character only once this one has arrived.
                QTRY_COMPARE(txtChar->text(), word.first(i + 1));
            }
        }
        clickOn(txtCode);
        QTRY_COMPARE(QApplication::focusWidget(), txtCode);
        for (const quint8 letter : { C, R, U, U })
            typeLetter(letter);
        QTRY_COMPARE(txtCode->text(), QStringLiteral("cruu"));

        f.dialogs.clear();
        f.dialogs.answerNext(yes ? platform::MessageAnswer::Yes : platform::MessageAnswer::No);
        clickOn(f.control<QPushButton>("cmdAdd"));
        QTRY_COMPARE(
            f.dialogs.texts(), QStringList { "你确定要向五笔库加添加:[双打练习] 的编码吗?" });

        FileLines expected(shipped);
        if (yes)
            expected.insertBySum(QStringLiteral("|cruu|:双打练习:-60924"));
        QCOMPARE(f.folder.read(QStringLiteral("fiveCode.txt")), expected.bytes());
    }
};

QTEST_MAIN(TestFrmLexmendX11)
#include "tst_frmlexmend_x11.moc"
