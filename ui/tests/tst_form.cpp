// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordingform.h"
#include "ui/about.h"
#include "ui/testing/keyevents.h"
#include "ui/twips.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QScreen>
#include <QShortcut>
#include <QTest>

using ui::testing::sendKeyPress;
using ui::testing::sendKeyRelease;

class TestForm : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_form = std::make_unique<RecordingForm>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        m_form->activateWindow();
        m_form->first->setFocus();
    }
    void cleanup() { m_form.reset(); }

    void scanCodeGivesTheKeyWhateverQtCallsIt()
    {
        // Shift+semicolon: Qt reports Colon on the press and Semicolon on the release.
        sendKeyPress(m_form.get(), Qt::Key_Shift, 50);
        sendKeyPress(m_form.get(), Qt::Key_Colon, 47);
        sendKeyRelease(m_form.get(), Qt::Key_Semicolon, 47);
        sendKeyRelease(m_form.get(), Qt::Key_Shift, 50);
        QCOMPARE(m_form->seen, QStringList({ "d16", "d186", "u186", "u16" }));
    }

    void withoutScanCodeTheQtKeyDecides()
    {
        sendKeyPress(m_form.get(), Qt::Key_Greater);
        sendKeyRelease(m_form.get(), Qt::Key_Period);
        QCOMPARE(m_form->seen, QStringList({ "d190", "u190" }));
    }

    void repeatsAreKeyDownsAndOnlyTheRealReleaseIsAKeyUp()
    {
        sendKeyPress(m_form.get(), Qt::Key_W, 25);
        sendKeyRelease(m_form.get(), Qt::Key_W, 25, true);
        sendKeyPress(m_form.get(), Qt::Key_W, 25, true);
        sendKeyRelease(m_form.get(), Qt::Key_W, 25, true);
        sendKeyPress(m_form.get(), Qt::Key_W, 25, true);
        sendKeyRelease(m_form.get(), Qt::Key_W, 25);
        QCOMPARE(m_form->seen, QStringList({ "d87", "d87", "d87", "u87" }));
    }

    void theHandlerDecidesWhetherTheControlGetsTheKey()
    {
        m_form->consumed = { 87 };
        sendKeyPress(m_form.get(), Qt::Key_W, 25);
        sendKeyPress(m_form.get(), Qt::Key_E, 26);
        QCOMPARE(m_form->first->text(), QStringLiteral("e"));
        QCOMPARE(m_form->seen, QStringList({ "d87", "d69" }));
    }

    void tabReachesTheHandlerWhileALineEditHasTheFocus_data()
    {
        QTest::addColumn<bool>("consume");
        QTest::addColumn<bool>("focusMoves");
        QTest::newRow("passed on: focus moves") << false << true;
        QTest::newRow("consumed: focus stays") << true << false;
    }
    void tabReachesTheHandlerWhileALineEditHasTheFocus()
    {
        QFETCH(bool, consume);
        QFETCH(bool, focusMoves);
        if (consume)
            m_form->consumed = { 9 };
        QCOMPARE(QApplication::focusWidget(), m_form->first);
        sendKeyPress(m_form.get(), Qt::Key_Tab, 23);
        sendKeyRelease(m_form.get(), Qt::Key_Tab, 23);
        QCOMPARE(m_form->seen, QStringList({ "d9", "u9" }));
        QCOMPARE(QApplication::focusWidget() == m_form->second, focusMoves);
    }

    void enterBackspaceAndEscReachTheHandler()
    {
        for (auto [key, keycode] : { std::pair { Qt::Key_Return, 36 }, { Qt::Key_Backspace, 22 },
                 { Qt::Key_Escape, 9 } }) {
            sendKeyPress(m_form.get(), key, quint32(keycode));
            sendKeyRelease(m_form.get(), key, quint32(keycode));
        }
        QCOMPARE(m_form->seen, QStringList({ "d13", "u13", "d8", "u8", "d27", "u27" }));
    }

    void withoutKeyPreviewTheHandlerSeesNothing()
    {
        m_form->setKeyPreview(false);
        sendKeyPress(m_form.get(), Qt::Key_W, 25);
        QVERIFY(m_form->seen.isEmpty());
        QCOMPARE(m_form->first->text(), QStringLiteral("w"));
    }

    void inputMethodsCanBeSwitchedOff()
    {
        const auto imEnabled = [] {
            QInputMethodQueryEvent query(Qt::ImEnabled);
            QCoreApplication::sendEvent(QApplication::focusWidget(), &query);
            return query.value(Qt::ImEnabled).toBool();
        };
        QVERIFY(imEnabled());
        m_form->setInputMethodsEnabled(false);
        QVERIFY(!imEnabled());
        // Whatever a control says for itself.
        m_form->second->setAttribute(Qt::WA_InputMethodEnabled, true);
        m_form->second->setFocus();
        QVERIFY(!imEnabled());
        m_form->setInputMethodsEnabled(true);
        QVERIFY(imEnabled());
    }

    // The keyboard lost and had again, as the window system or Qt tells it, perhaps twice: the
    // form hears of each change once, and of a return only after a loss.
    void keyboardLostAndRegainedOnceEach_data()
    {
        QTest::addColumn<QStringList>("changes"); // "-" lost, "+" had again, "+J" with J held
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("lost and had again")
            << QStringList { "-", "+J" } << QStringList { "lost", "regained 74" };
        QTest::newRow("told twice")
            << QStringList { "-", "-", "+", "+J" } << QStringList { "lost", "regained" };
        QTest::newRow("had without a loss") << QStringList { "+J" } << QStringList {};
        QTest::newRow("twice over") << QStringList { "-", "+", "-", "+J" }
                                    << QStringList { "lost", "regained", "lost", "regained 74" };
    }
    void keyboardLostAndRegainedOnceEach()
    {
        QFETCH(QStringList, changes);
        for (const QString& change : changes) {
            if (change == u"-") {
                m_form->loseKeyboard();
                continue;
            }
            platform::vk::KeySet held;
            for (const QChar key : change.mid(1))
                held.set(key.unicode());
            m_form->regainKeyboard(held);
        }
        QTEST(m_form->seen, "heard");
    }

    // When no window manager takes Alt+F4 the window gets it: it closes, as the close box does,
    // once the key has been handled, and the key is no key of the window's.
    void altF4ClosesTheWindow()
    {
        QKeyEvent altF4(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
        QCoreApplication::sendEvent(m_form->windowHandle(), &altF4);
        QVERIFY(m_form->isVisible());
        QTRY_VERIFY(!m_form->isVisible());
        QVERIFY(!m_form->seen.contains(QStringLiteral("d115")));
        // F4 alone is a key like any other.
        RecordingForm other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        sendKeyPress(&other, Qt::Key_F4, 70);
        QCoreApplication::processEvents();
        QVERIFY(other.isVisible());
    }

    // A key that is a command's (a shortcut or a mnemonic) is seen by the handler first; a press
    // the handler keeps from the controls still reaches the window's commands, never the control
    // with the focus.
    void commandsComeAfterTheHandler_data()
    {
        QTest::addColumn<bool>("consume");
        QTest::newRow("passed on") << false;
        QTest::newRow("kept from the controls") << true;
    }
    void commandsComeAfterTheHandler()
    {
        QFETCH(bool, consume);
        if (consume)
            m_form->consumed = { 116, 87 };
        QStringList order;
        auto* command = new QShortcut(QKeySequence(Qt::Key_F5), m_form.get());
        connect(command, &QShortcut::activated, this,
            [&] { order << m_form->seen.join(u' ') + QStringLiteral(" F5"); });
        sendKeyPress(m_form.get(), Qt::Key_F5, 71);
        sendKeyRelease(m_form.get(), Qt::Key_F5, 71);
        QCOMPARE(order, QStringList { "d116 F5" });
        sendKeyPress(m_form.get(), Qt::Key_W, 25);
        QCOMPARE(m_form->first->text(), consume ? QString() : QStringLiteral("w"));
    }

    // F1 opens 关于 over the window, after the handler has seen it, even where the handler keeps
    // every key from the controls.
    void f1OpensAbout()
    {
        m_form->consumed = { 112 };
        sendKeyPress(m_form.get(), Qt::Key_F1, 67);
        QCOMPARE(m_form->seen, QStringList { "d112" });
        auto* about = m_form->findChild<ui::AboutWindow*>();
        QVERIFY(about);
        QTRY_VERIFY(about->isVisible());
    }

    // Where the screen has no room for the design, everything placed in twips shrinks by one
    // factor, proportions kept; where it has, nothing changes.
    void theDesignScalesDownWhereTheScreenHasNoRoom_data()
    {
        QTest::addColumn<QSize>("design");
        QTest::addColumn<bool>("fits");
        QTest::newRow("fits") << QSize(7200, 3645) << true;
        QTest::newRow("twice the screen") << QSize(1280 * 2 * 15, 1024 * 15) << false;
    }
    void theDesignScalesDownWhereTheScreenHasNoRoom()
    {
        QFETCH(QSize, design);
        QFETCH(bool, fits);
        RecordingForm form;
        form.setFixedClientSizeTwips(design.width(), design.height());
        auto* control = new QWidget(&form);
        ui::placeTwips(control, 1500, 750, 3000, 1500);
        const double scale = ui::designScaleOf(control);
        QCOMPARE(scale == 1.0, fits);
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(form.width() <= room.width() && form.height() <= room.height());
        QCOMPARE(control->geometry(),
            QRect(
                qRound(100 * scale), qRound(50 * scale), qRound(200 * scale), qRound(100 * scale)));
        // A design font shrinks as much; a window of another kind keeps its own.
        ui::setDesignFont(control, QFont(QStringLiteral("Sans"), 12));
        QCOMPARE(control->font().pointSizeF(), 12 * scale);
        QWidget plain;
        auto* other = new QWidget(&plain);
        ui::placeTwips(other, 1500, 750, 3000, 1500);
        QCOMPARE(other->geometry(), QRect(100, 50, 200, 100));
    }

    void fixedClientSizeInTwips()
    {
        RecordingForm fixed;
        fixed.setFixedClientSizeTwips(14535, 7965);
        QCOMPARE(fixed.size(), QSize(ui::twipsToPixels(14535), ui::twipsToPixels(7965)));
        QCOMPARE(fixed.minimumSize(), fixed.maximumSize());
        QVERIFY(!(fixed.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(fixed.windowFlags() & Qt::WindowMinimizeButtonHint));
    }

private:
    std::unique_ptr<RecordingForm> m_form;
};

QTEST_MAIN(TestForm)
#include "tst_form.moc"
