// SPDX-License-Identifier: GPL-3.0-or-later
// Real key strokes from the X server (through XTest) reach a form's key handlers as virtual keys.
#include "recordingform.h"
#include "ui/application.h"
#include "ui/testing/keyevents.h"

#include <QApplication>
#include <QTest>

using ui::testing::XTestKeyboard;

class TestKeyboardX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CHORDLET_REQUIRE_XTEST();
        QVERIFY(ui::enableDetectableAutoRepeat());
    }

    void init()
    {
        m_form = std::make_unique<RecordingForm>();
        m_form->resize(300, 120);
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        m_form->first->setFocus();
    }
    void cleanup() { m_form.reset(); }

    void strokes_data()
    {
        QTest::addColumn<QList<int>>("script"); // X keycode, positive to press, negative to release
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("W+E, E released first")
            << QList<int> { 25, 26, -26, -25 } << QStringList { "d87", "d69", "u69", "u87" };
        QTest::newRow("W+E, W released first")
            << QList<int> { 25, 26, -25, -26 } << QStringList { "d87", "d69", "u87", "u69" };
        QTest::newRow("Shift+semicolon")
            << QList<int> { 50, 47, -47, -50 } << QStringList { "d16", "d186", "u186", "u16" };
        QTest::newRow("right Shift") << QList<int> { 62, -62 } << QStringList { "d16", "u16" };
        QTest::newRow("comma, full stop, slash") << QList<int> { 59, -59, 60, -60, 61,
            -61 } << QStringList { "d188", "u188", "d190", "u190", "d191", "u191" };
        QTest::newRow("grave and brackets") << QList<int> { 49, -49, 34, -34, 35,
            -35 } << QStringList { "d192", "u192", "d219", "u219", "d221", "u221" };
        QTest::newRow("Enter, Backspace")
            << QList<int> { 36, -36, 22, -22 } << QStringList { "d13", "u13", "d8", "u8" };
    }
    void strokes()
    {
        QFETCH(QList<int>, script);
        QFETCH(QStringList, expected);
        for (int step : script) {
            if (step > 0)
                XTestKeyboard::press(quint8(step));
            else
                XTestKeyboard::release(quint8(-step));
        }
        QTRY_COMPARE(m_form->seen, expected);
    }

    void tabReachesTheHandlerWhileALineEditHasTheFocus()
    {
        QCOMPARE(QApplication::focusWidget(), m_form->first);
        XTestKeyboard::press(23);
        XTestKeyboard::release(23);
        QTRY_COMPARE(m_form->seen, QStringList({ "d9", "u9" }));
        QCOMPARE(QApplication::focusWidget(), m_form->second);
    }

    void aHeldKeyRepeatsItsKeyDownAndIsReleasedOnce()
    {
        XTestKeyboard::press(38); // A
        // The server holds the key for a second of its own time, so that its auto-repeat sets in.
        XTestKeyboard::releaseAfter(38, 1000);
        // B goes after the release on the same connection: once its key-up is seen, anything
        // the release could have caused has arrived too.
        XTestKeyboard::press(56);
        XTestKeyboard::release(56);
        QTRY_VERIFY_WITH_TIMEOUT(m_form->seen.endsWith(QStringLiteral("u66")), 10000);
        QStringList seen = m_form->seen;
        QCOMPARE(seen.mid(seen.size() - 3), QStringList({ "u65", "d66", "u66" }));
        seen.resize(seen.size() - 2);
        QVERIFY2(seen.count(QStringLiteral("d65")) >= 3, qPrintable(seen.join(' ')));
        QCOMPARE(seen.count(QStringLiteral("u65")), 1);
        QCOMPARE(seen.count(), seen.count(QStringLiteral("d65")) + 1);
    }

private:
    std::unique_ptr<RecordingForm> m_form;
};

QTEST_MAIN(TestKeyboardX11)
#include "tst_xtestkeyboard_x11.moc"
