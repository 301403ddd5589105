#include "recordingform.h"
#include "ui/testing/keyevents.h"
#include "ui/twips.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QTest>

using ui::testing::sendKeyPress;
using ui::testing::sendKeyRelease;

class TestForm : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        form = std::make_unique<RecordingForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        form->first->setFocus();
    }
    void cleanup() { form.reset(); }

    void scanCodeGivesTheKeyWhateverQtCallsIt()
    {
        // Shift+semicolon: Qt reports Colon on the press and Semicolon on the release.
        sendKeyPress(form.get(), Qt::Key_Shift, 50);
        sendKeyPress(form.get(), Qt::Key_Colon, 47);
        sendKeyRelease(form.get(), Qt::Key_Semicolon, 47);
        sendKeyRelease(form.get(), Qt::Key_Shift, 50);
        QCOMPARE(form->seen, QStringList({ "d16", "d186", "u186", "u16" }));
    }

    void withoutScanCodeTheQtKeyDecides()
    {
        sendKeyPress(form.get(), Qt::Key_Greater);
        sendKeyRelease(form.get(), Qt::Key_Period);
        QCOMPARE(form->seen, QStringList({ "d190", "u190" }));
    }

    void repeatsAreKeyDownsAndOnlyTheRealReleaseIsAKeyUp()
    {
        sendKeyPress(form.get(), Qt::Key_W, 25);
        sendKeyRelease(form.get(), Qt::Key_W, 25, true);
        sendKeyPress(form.get(), Qt::Key_W, 25, true);
        sendKeyRelease(form.get(), Qt::Key_W, 25, true);
        sendKeyPress(form.get(), Qt::Key_W, 25, true);
        sendKeyRelease(form.get(), Qt::Key_W, 25);
        QCOMPARE(form->seen, QStringList({ "d87", "d87", "d87", "u87" }));
    }

    void theHandlerDecidesWhetherTheControlGetsTheKey()
    {
        form->consumed = { 87 };
        sendKeyPress(form.get(), Qt::Key_W, 25);
        sendKeyPress(form.get(), Qt::Key_E, 26);
        QCOMPARE(form->first->text(), QStringLiteral("e"));
        QCOMPARE(form->seen, QStringList({ "d87", "d69" }));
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
            form->consumed = { 9 };
        QCOMPARE(QApplication::focusWidget(), form->first);
        sendKeyPress(form.get(), Qt::Key_Tab, 23);
        sendKeyRelease(form.get(), Qt::Key_Tab, 23);
        QCOMPARE(form->seen, QStringList({ "d9", "u9" }));
        QCOMPARE(QApplication::focusWidget() == form->second, focusMoves);
    }

    void enterBackspaceAndEscReachTheHandler()
    {
        for (auto [key, keycode] : { std::pair { Qt::Key_Return, 36 }, { Qt::Key_Backspace, 22 }, { Qt::Key_Escape, 9 } }) {
            sendKeyPress(form.get(), key, quint32(keycode));
            sendKeyRelease(form.get(), key, quint32(keycode));
        }
        QCOMPARE(form->seen, QStringList({ "d13", "u13", "d8", "u8", "d27", "u27" }));
    }

    void withoutKeyPreviewTheHandlerSeesNothing()
    {
        form->setKeyPreview(false);
        sendKeyPress(form.get(), Qt::Key_W, 25);
        QVERIFY(form->seen.isEmpty());
        QCOMPARE(form->first->text(), QStringLiteral("w"));
    }

    void inputMethodsCanBeSwitchedOff()
    {
        const auto imEnabled = [] {
            QInputMethodQueryEvent query(Qt::ImEnabled);
            QCoreApplication::sendEvent(QApplication::focusWidget(), &query);
            return query.value(Qt::ImEnabled).toBool();
        };
        QVERIFY(imEnabled());
        form->setInputMethodsEnabled(false);
        QVERIFY(!imEnabled());
        // Whatever a control says for itself.
        form->second->setAttribute(Qt::WA_InputMethodEnabled, true);
        form->second->setFocus();
        QVERIFY(!imEnabled());
        form->setInputMethodsEnabled(true);
        QVERIFY(imEnabled());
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
    std::unique_ptr<RecordingForm> form;
};

QTEST_MAIN(TestForm)
#include "tst_form.moc"
