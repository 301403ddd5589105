// The key practice window: its run panel, settings and drawn keyboard, driven by key events the
// way the platform delivers them and by clicks.
#include "ui/controls.h"
#include "ui/testing/keyevents.h"
#include "ui/twips.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace keypractice;
using ui::testing::sendKeyPress;
using ui::testing::sendKeyRelease;

namespace {

// X keycodes of the keys the tests strike.
constexpr quint32 kW = 25, kE = 26, kR = 27, kLeftShift = 50, kRightShift = 62, kEnter = 36;

} // namespace

class TestFrmKey : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        f = std::make_unique<WindowFixture>();
        f->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
    }
    void cleanup() { f.reset(); }

    void atLoad()
    {
        QVERIFY(f->control("PicSet")->isVisible());
        QVERIFY(!f->control("PicShow")->isVisible());
        QCOMPARE(f->caption(), QStringLiteral("A B"));
        QCOMPARE(f->lblAlph()->colour(), QColor(255, 0, 0));
        for (int key = 0; key < kKeyCount; ++key)
            QVERIFY(!f->shownDown(key));
        QVERIFY(!f->control("lblPos")->isVisibleTo(f->window.get()));
        QVERIFY(!f->control("cmbSpeed")->isEnabled());
        QCOMPARE(f->control<QComboBox>("cmbSpeed")->count(), 18);
        QVERIFY(!f->control("cmdShow")->isEnabled());
        QVERIFY(!f->control("ChkCircal")->isEnabled());
    }

    void keysGoDownAndUp_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<quint32>("keycode");
        QTest::addColumn<int>("picture");
        QTest::newRow("W") << int(Qt::Key_W) << kW << 17;
        QTest::newRow("left Shift") << int(Qt::Key_Shift) << kLeftShift << 51;
        QTest::newRow("right Shift") << int(Qt::Key_Shift) << kRightShift << 51;
        QTest::newRow("Enter") << int(Qt::Key_Return) << kEnter << 52;
    }
    void keysGoDownAndUp()
    {
        QFETCH(int, qtKey);
        QFETCH(quint32, keycode);
        QFETCH(int, picture);
        sendKeyPress(f->window.get(), qtKey, keycode);
        QVERIFY(f->shownDown(picture));
        QVERIFY(!f->shownDown(40));
        sendKeyRelease(f->window.get(), qtKey, keycode);
        QVERIFY(!f->shownDown(picture));
    }

    // The Enter picture overlaps ] and '; they stay in front of it.
    void enterStaysBehindItsNeighbours()
    {
        QWidget* layer = f->key(0)->parentWidget();
        auto order = [layer](QWidget* picture) { return layer->children().indexOf(picture); };
        sendKeyPress(f->window.get(), Qt::Key_Return, kEnter);
        QVERIFY(order(f->key(27)) > order(f->key(52)));
        QVERIFY(order(f->key(39)) > order(f->key(52)));
        // A key going down comes to the front, over its neighbours.
        sendKeyPress(f->window.get(), Qt::Key_W, kW);
        QCOMPARE(layer->children().last(), f->key(17));
        sendKeyRelease(f->window.get(), Qt::Key_Return, kEnter);
        QVERIFY(order(f->key(27)) > order(f->key(52)));
        QVERIFY(order(f->key(39)) > order(f->key(52)));
    }

    void aRunThroughTheWindow()
    {
        f->window->practiceRun().setPracticeItems(KeyMode::LeftHand, { "m", "p", "l", "y", "h" });
        f->control<QAbstractButton>("ChkShowPos")->click();
        f->control<QAbstractButton>("cmdStart")->click();
        QVERIFY(!f->control("PicSet")->isVisible());
        QVERIFY(f->control("PicShow")->isVisible());
        QCOMPARE(f->caption(), QStringLiteral("m  "));
        QCOMPARE(f->lblAlph()->colour(), QColor(0, 255, 0));
        QCOMPARE(f->control<QLabel>("lblCharSum")->text(), QStringLiteral("字符总数: 5"));
        // The rings sit on W and E.
        QWidget* ring = f->control("ShpPos(0)");
        QVERIFY(ring->isVisible());
        QCOMPARE(ring->pos(), f->key(17)->pos());
        QVERIFY(f->control("ShpPos(1)")->isVisible());
        QVERIFY(!f->control("ShpPos(2)")->isVisible());

        sendKeyPress(f->window.get(), Qt::Key_W, kW);
        sendKeyPress(f->window.get(), Qt::Key_E, kE);
        sendKeyRelease(f->window.get(), Qt::Key_E, kE);
        sendKeyRelease(f->window.get(), Qt::Key_W, kW);
        QCOMPARE(f->caption(), QStringLiteral("p  "));
        QCOMPARE(f->lblAlph()->colour(), QColor(255, 0, 0));
        QCOMPARE(f->control<QLabel>("lblCharCur")->text(), QStringLiteral("当前字数: 1"));
        QCOMPARE(f->control("lblPos")->width(), ui::twipsToPixels(12735 / 5));
        QCOMPARE(ring->pos(), f->key(17)->pos()); // W+R
        QCOMPARE(f->control("ShpPos(1)")->pos(), f->key(19)->pos());

        // W, E, R give W+R: p.
        for (auto [qtKey, keycode] :
            { std::pair { Qt::Key_W, kW }, { Qt::Key_E, kE }, { Qt::Key_R, kR } })
            sendKeyPress(f->window.get(), qtKey, keycode);
        sendKeyRelease(f->window.get(), Qt::Key_R, kR);
        QCOMPARE(f->caption(), QStringLiteral("l  "));
        sendKeyRelease(f->window.get(), Qt::Key_E, kE);
        sendKeyRelease(f->window.get(), Qt::Key_W, kW);

        f->control<QAbstractButton>("cmdEndExe")->click();
        QCOMPARE(f->caption(), QString());
        QVERIFY(!f->control("ShpPos(0)")->isVisible());
        QVERIFY(f->control("PicShow")->isVisible());
        f->control<QAbstractButton>("cmdEndExe")->click();
        QVERIFY(f->control("PicSet")->isVisible());
    }

    // Keys struck on the run panel are practice only: Enter or Space do not press the button that
    // has the focus; on the settings panel the controls take their keys.
    void runPanelKeepsKeysFromItsButton()
    {
        f->window->practiceRun().setPracticeItems(KeyMode::LeftHand, { "m", "p", "l", "y", "h" });
        f->control<QAbstractButton>("cmdStart")->click();
        auto* endButton = f->control<QAbstractButton>("cmdEndExe");
        endButton->setFocus();
        QVERIFY(endButton->hasFocus());
        for (auto [qtKey, keycode] :
            { std::pair { Qt::Key_Space, 65u }, { Qt::Key_Return, 36u } }) {
            sendKeyPress(f->window.get(), qtKey, keycode);
            sendKeyRelease(f->window.get(), qtKey, keycode);
        }
        QVERIFY(f->control("PicShow")->isVisible());
        QVERIFY(f->window->practiceRun().armed() || f->window->practiceRun().running());

        endButton->click();
        endButton->click();
        QVERIFY(f->control("PicSet")->isVisible());
        auto* count = f->control<QLineEdit>("txtCharSum");
        count->setFocus();
        count->selectAll();
        sendKeyPress(f->window.get(), Qt::Key_7, 16);
        QCOMPARE(count->text(), QStringLiteral("7"));
    }

    void messagesGoToTheDialogs()
    {
        f->dialogs.clear();
        f->control<QAbstractButton>("cmdStart")->click();
        QCOMPARE(f->dialogs.texts(), QStringList { "请选择练习文本!" });
        QCOMPARE(f->dialogs.messages.first().icon, platform::MessageIcon::Critical);
        QVERIFY(f->control("PicSet")->isVisible());
    }

    void speedSettings()
    {
        f->control<QAbstractButton>("OptSpeed(1)")->click();
        auto* speeds = f->control<QComboBox>("cmbSpeed");
        QVERIFY(speeds->isEnabled());
        QCOMPARE(speeds->currentText(), QStringLiteral("20"));
        QVERIFY(f->control("cmdShow")->isEnabled());
        QCOMPARE(ui::textColour(f->control("OptSpeed(1)")), QColor(255, 0, 0));
        QCOMPARE(ui::textColour(f->control("OptSpeed(0)")), QColor(0, 0, 0));
        speeds->activated(4);
        QCOMPARE(f->window->practiceRun().speed(), 100);
        f->control<QAbstractButton>("OptSpeed(0)")->click();
        QCOMPARE(f->window->practiceRun().speed(), 0);
        QVERIFY(!speeds->isEnabled());
    }

    void theDemonstrationPressesKeysOnTheWindow()
    {
        f->control<QAbstractButton>("OptSpeed(1)")->click();
        f->window->practiceRun().setPracticeItems(KeyMode::RightHand, { "a", "y", "a", "y", "a" });
        f->control<QAbstractButton>("cmdShow")->click();
        QVERIFY(f->control<QAbstractButton>("ChkShowPos")->isChecked());
        QVERIFY(f->shownDown(35) && f->shownDown(36)); // J+K
        f->ticks.advance(3000);
        f->window->practiceRun().checkPace();
        QVERIFY(!f->shownDown(35) && !f->shownDown(36));
        QVERIFY(f->shownDown(21)); // Y
    }

private:
    std::unique_ptr<WindowFixture> f;
};

QTEST_MAIN(TestFrmKey)
#include "tst_frmkey.moc"
