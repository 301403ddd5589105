// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard check window driven by real key events from the X server (through XTest): a
// keyboard that loses D+F+J+K is reported with exactly that combination once it was held past
// the time-out, and the real key source carries every combination.
#include "ui/application.h"
#include "ui/testing/keyevents.h"
#include "windowfixture.h"

#include <QTest>

using keycheck::KeyboardCheck;
using ui::testing::XTestKeyboard;

namespace {

// X keycodes.
constexpr quint8 S = 39, D = 40, F = 41, J = 44, K = 45;

// Presses the keys in order and, once the window has seen the last of them, lets them all go.
void holdThrough(KeyboardCheck& check, std::initializer_list<quint8> keys)
{
    const int before = check.index();
    for (const quint8 key : keys)
        XTestKeyboard::press(key);
    QTRY_COMPARE(check.phase(), KeyboardCheck::Phase::Arrived);
    for (const quint8 key : keys)
        XTestKeyboard::release(key);
    QTRY_COMPARE(check.index(), before + 1);
}

bool showAndActivate(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace

class TestKeyCheckWindowX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CHORDLET_REQUIRE_XTEST();
        QVERIFY(ui::enableDetectableAutoRepeat());
    }

    void aKeyboardThatLosesFourKeysReportsThem()
    {
        WindowFixture fixture({ "DFJK" });
        QVERIFY(showAndActivate(*fixture.window));
        fixture.click(QStringLiteral("quickButton"));
        KeyboardCheck& check = fixture.window->check();
        holdThrough(check, { D, F });
        holdThrough(check, { J, K });
        holdThrough(check, { S, D });

        for (const quint8 key : { J, K, D, F })
            XTestKeyboard::press(key);
        QTRY_VERIFY(fixture.keyboard->pressed().contains('F'));
        QTRY_VERIFY(fixture.drawnKeyboard()->shownDown('D'));
        QVERIFY(!fixture.drawnKeyboard()->shownDown('F'));
        QCOMPARE(check.phase(), KeyboardCheck::Phase::Holding);
        fixture.ticks.advance(KeyboardCheck::TimeoutMs);
        check.checkTimeout();
        for (const quint8 key : { J, K, D, F })
            XTestKeyboard::release(key);

        QTRY_COMPARE(check.phase(), KeyboardCheck::Phase::Finished);
        QTRY_VERIFY(fixture.keyboard->pressed().isEmpty());
        QCOMPARE(fixture.text(QStringLiteral("summaryLabel")),
            QStringLiteral("共检测 4 项, 1 项按键未能全部送达"));
        QCOMPARE(fixture.failedRows(), QStringList { "D + F + J + K | D + J + K | 未能全部送达" });
    }

    // Held long enough for the X server to repeat them, the keys of the real keyboard all
    // arrive, and the repeats are no keys of their own.
    void theRealKeyboardCarriesEveryCombination()
    {
        platform::testing::ScriptedDialogs dialogs;
        platform::testing::ManualTickCounter ticks;
        platform::testing::ScriptedRandom random;
        keycheck::KeyboardCheckWindow window(
            ui::Environment { &dialogs, &ticks, &random, QString() }, nullptr, nullptr,
            CheckScript::fewCombinations());
        QVERIFY(showAndActivate(window));
        KeyboardCheck& check = window.check();
        check.start(record::CheckKind::Quick);
        holdThrough(check, { D, F });
        XTestKeyboard::press(J);
        XTestKeyboard::press(K);
        QTRY_COMPARE(check.phase(), KeyboardCheck::Phase::Arrived);
        XTestKeyboard::releaseAfter(J, 800); // the server repeats J and K meanwhile
        XTestKeyboard::release(K);
        QTRY_COMPARE(check.index(), 2);
        holdThrough(check, { S, D });
        holdThrough(check, { D, F, J, K });
        QCOMPARE(check.phase(), KeyboardCheck::Phase::Finished);
        QVERIFY(check.failures().isEmpty());
    }
};

QTEST_MAIN(TestKeyCheckWindowX11)
#include "tst_keyboardcheckwindow_x11.moc"
