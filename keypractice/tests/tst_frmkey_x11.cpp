// Real chords from the X server (through XTest) on the key practice window: the caption advances
// and the key pictures go down and up.
#include "ui/application.h"
#include "ui/testing/keyevents.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QTest>

using namespace keypractice;
using ui::testing::XTestKeyboard;

namespace {

// X keycodes.
constexpr quint8 kW = 25, kE = 26, kR = 27, kA = 38, kJ = 44, kK = 45, kL = 46;

void press(quint8 keycode) { XTestKeyboard::press(keycode); }
void release(quint8 keycode) { XTestKeyboard::release(keycode); }

} // namespace

class TestFrmKeyX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!XTestKeyboard::available())
            QSKIP(
                "needs an X server with the XTest extension (./test.sh runs this under xvfb-run)");
        QVERIFY(ui::enableDetectableAutoRepeat());
    }

    void init()
    {
        f = std::make_unique<WindowFixture>();
        f->window->show();
        f->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
    }
    void cleanup() { f.reset(); }

    void oneHandChords()
    {
        f->window->practiceRun().setPracticeItems(KeyMode::LeftHand, { "m", "p", "i", "m", "p" });
        f->control<QAbstractButton>("cmdStart")->click();
        QCOMPARE(f->caption(), QStringLiteral("m  "));

        press(kW);
        QTRY_VERIFY(f->shownDown(17));
        press(kE);
        QTRY_VERIFY(f->shownDown(18));
        release(kE);
        QTRY_COMPARE(f->caption(), QStringLiteral("p  "));
        QTRY_VERIFY(!f->shownDown(18));
        QVERIFY(f->shownDown(17));
        release(kW);
        QTRY_VERIFY(!f->shownDown(17));
        QCOMPARE(f->window->practiceRun().rightCount(), 1);

        // Three keys: W, then E, then R replacing E: p.
        press(kW);
        press(kE);
        press(kR);
        QTRY_VERIFY(f->shownDown(19));
        release(kW);
        release(kE);
        release(kR);
        QTRY_COMPARE(f->caption(), QStringLiteral("i  "));
        QTRY_VERIFY(!f->shownDown(17) && !f->shownDown(18) && !f->shownDown(19));
        QCOMPARE(f->window->practiceRun().rightCount(), 2);
    }

    void twoHandChord()
    {
        f->window->practiceRun().setPracticeItems(
            KeyMode::BothHands, { "ab", "aa", "ab", "aa", "ab" });
        f->control<QAbstractButton>("cmdStart")->click();
        QCOMPARE(f->caption(), QStringLiteral("a b"));
        press(kA);
        press(kK);
        press(kL);
        QTRY_VERIFY(f->shownDown(29) && f->shownDown(36) && f->shownDown(37));
        release(kL);
        release(kK);
        release(kA);
        QTRY_COMPARE(f->caption(), QStringLiteral("a a"));
        QTRY_VERIFY(!f->shownDown(29) && !f->shownDown(36) && !f->shownDown(37));

        press(kA);
        press(kJ);
        press(kK);
        release(kJ);
        release(kK);
        release(kA);
        QTRY_COMPARE(f->caption(), QStringLiteral("a b"));
        QTRY_VERIFY(!f->shownDown(29) && !f->shownDown(35) && !f->shownDown(36));
        QCOMPARE(f->window->practiceRun().rightCount(), 2);
    }

private:
    std::unique_ptr<WindowFixture> f;
};

QTEST_MAIN(TestFrmKeyX11)
#include "tst_frmkey_x11.moc"
