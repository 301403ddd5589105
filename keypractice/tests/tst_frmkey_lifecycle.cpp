// The key practice window from its creation to its close: the start-up notice, the load values
// of a new window, the menu switch, the mouse over "文章练习", closing with its question, the
// switch to the article window, and the key pictures after a resize.
#include "codetables/modsetdata.h"
#include "ui/controls.h"
#include "ui/testing/keyevents.h"
#include "ui/twips.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTest>

using namespace keypractice;
using platform::MessageAnswer;

namespace {

const QString kNotice = QStringLiteral("在使用此练习软件之前,应关闭双打软件,请点确定继续.");
constexpr quint32 kW = 25, kE = 26;

enum class State { Idle, Armed, FreeRun, FixedRun };

} // namespace

Q_DECLARE_METATYPE(State)

class TestFrmKeyLifecycle : public QObject {
    Q_OBJECT
private slots:
    void init() { f = showWindow(kTestProgramFolder); }
    void cleanup() { f.reset(); }

    void everyNewWindowStartsAfresh()
    {
        QCOMPARE(f->dialogs.messages.size(), 1);
        const platform::MessageRequest& notice = f->dialogs.messages.first();
        QCOMPARE(notice.text, kNotice);
        QCOMPARE(notice.buttons, platform::MessageButtons::Ok);
        QCOMPARE(notice.icon, platform::MessageIcon::None);

        // Every option away from its load value, then the window closes for the article window.
        f->click("OptKeyPos(2)");
        f->click("ChkReset");
        f->click("OptSpeed(1)");
        f->control<QComboBox>("cmbSpeed")->activated(3);
        f->click("ChkShowPos");
        f->click("ChkVoice");
        f->click("cmdOpen");
        QCOMPARE(f->window->practiceItems()
                     .LoadPracticeFile(
                         kTestProgramFolder + QStringLiteral("/练习文件/右手练习/right.txt"))
                     .outcome,
            LoadResult::Outcome::Loaded);
        f->click("ChkCircal");
        f->control<QLineEdit>("txtCharSum")->setText(QStringLiteral("7"));
        f->window->clickWordExe();
        QVERIFY(!f->window->isVisible());

        f = showWindow(kTestProgramFolder);
        QCOMPARE(f->dialogs.texts(), QStringList { kNotice });
        for (int i = 0; i < 3; ++i) {
            auto* option = f->control<QRadioButton>(QStringLiteral("OptKeyPos(%1)").arg(i));
            QCOMPARE(option->isChecked(), i == 0);
            QCOMPARE(ui::textColour(option), i == 0 ? QColor(255, 0, 0) : QColor(0, 0, 0));
        }
        QVERIFY(f->control<QRadioButton>("OptSpeed(0)")->isChecked());
        QCOMPARE(ui::textColour(f->control("OptSpeed(0)")), QColor(255, 0, 0));
        QVERIFY(!f->control("cmbSpeed")->isEnabled());
        QVERIFY(!f->control("cmdShow")->isEnabled());
        for (const char* box : { "ChkReset", "ChkShowPos", "ChkVoice", "ChkCircal" })
            QVERIFY(!f->control<QAbstractButton>(QLatin1String(box))->isChecked());
        QVERIFY(!f->control("ChkCircal")->isEnabled());
        QCOMPARE(f->control<QLineEdit>("txtCharSum")->text(), QStringLiteral("100"));
        QCOMPARE(f->control<ui::ShapeControl>("Shape1")->fillColour(), QColor(149, 211, 141));
        QCOMPARE(f->control<ui::ShapeControl>("Shape2")->fillColour(), QColor(149, 211, 141));
        QVERIFY(!f->control("FraFile")->isVisible());
        QVERIFY(f->control("PicSet")->isVisible());
        const PracticeRun& run = f->window->practiceRun();
        QCOMPARE(run.itemCount(), 0);
        QCOMPARE(run.speed(), 0);
        QVERIFY(!run.circular());
        QCOMPARE(f->window->practiceItems().sourceLetters(), QString());
    }

    void closing_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closes");
        QTest::newRow("idle") << State::Idle << MessageAnswer::No << false << true;
        QTest::newRow("armed, no key struck yet")
            << State::Armed << MessageAnswer::No << false << true;
        QTest::newRow("free run, yes") << State::FreeRun << MessageAnswer::Yes << true << true;
        QTest::newRow("free run, no") << State::FreeRun << MessageAnswer::No << true << false;
        QTest::newRow("fixed-speed run, yes")
            << State::FixedRun << MessageAnswer::Yes << true << true;
        QTest::newRow("fixed-speed run, no")
            << State::FixedRun << MessageAnswer::No << true << false;
    }
    void closing()
    {
        QFETCH(State, state);
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, asked);
        QFETCH(bool, closes);
        enter(state);
        f->dialogs.clear();
        f->dialogs.answerNext(answer);

        QCOMPARE(f->window->close(), closes);
        QCOMPARE(f->dialogs.texts(), asked ? QStringList { "你确定要退出程序?" } : QStringList {});
        if (asked) {
            QCOMPARE(f->dialogs.messages.first().buttons, platform::MessageButtons::YesNo);
            QCOMPARE(f->dialogs.messages.first().icon, platform::MessageIcon::Question);
        }
        QCOMPARE(f->window->isVisible(), !closes);
        QCOMPARE(f->programEnds->count(), closes ? 1 : 0);
        QCOMPARE(f->voiceShutdowns, closes ? 1 : 0);
        QCOMPARE(f->articleRequests->count(), 0);
        QCOMPARE(f->window->practiceRun().running(), !closes && state >= State::FreeRun);
        if (state == State::FixedRun && !closes) {
            // The run goes on: the next period brings the next item.
            f->ticks.advance(3000);
            f->window->practiceRun().checkPace();
            QCOMPARE(f->window->practiceRun().doneCount(), 1);
        }
    }

    // The article window needs the shuangpin table; a table that cannot be read is reported and
    // the switch goes on.
    void toTheArticleWindow_data()
    {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<bool>("tableLoads");
        QTest::newRow("with the table") << QStringLiteral(CHORDLET_ASSETS) << true;
        QTest::newRow("without it") << kTestProgramFolder << false;
    }
    void toTheArticleWindow()
    {
        QFETCH(QString, programFolder);
        QFETCH(bool, tableLoads);
        f = showWindow(programFolder);
        codetables::ModSetData::table() = {};
        f->dialogs.clear();
        bool shownAtRequest = true;
        connect(f->window.get(), &keypractice::frmKey::articleRequested, this,
            [this, &shownAtRequest] { shownAtRequest = f->window->isVisible(); });
        QTest::mouseClick(f->control("lblWordExe"), Qt::LeftButton);
        QVERIFY(!shownAtRequest);

        QCOMPARE(codetables::ModSetData::table().kind == codetables::CodeKind::Shuangpin, tableLoads);
        if (tableLoads) {
            QVERIFY(codetables::ModSetData::table().LastIndex >= 6762);
            QVERIFY(f->dialogs.messages.isEmpty());
        } else {
            QCOMPARE(f->dialogs.messages.size(), 1);
            QVERIFY(f->dialogs.messages.first().text.startsWith(
                QStringLiteral("打开双拼字库时出现异常:")));
            QCOMPARE(f->dialogs.messages.first().icon, platform::MessageIcon::None);
        }
        QVERIFY(!f->window->isVisible());
        QCOMPARE(f->articleRequests->count(), 1);
        QCOMPARE(f->programEnds->count(), 0);
        QCOMPARE(f->voiceShutdowns, 1);
    }

    // No to the question keeps the window, and the switch is off: a later close ends the program.
    void theSwitchAnsweredNo()
    {
        enter(State::FreeRun);
        f->dialogs.answerNext(MessageAnswer::No);
        f->window->clickWordExe();
        QVERIFY(f->window->isVisible());
        QVERIFY(f->window->practiceRun().running());
        QCOMPARE(f->articleRequests->count(), 0);
        QVERIFY(f->window->testAttribute(Qt::WA_QuitOnClose));

        f->click("cmdEndExe");
        QVERIFY(f->window->close());
        QCOMPARE(f->articleRequests->count(), 0);
        QCOMPARE(f->programEnds->count(), 1);
    }

    void theMenuSwitch()
    {
        f->click("cmdShutMenu");
        QVERIFY(!f->control("PicSet")->isVisible());
        QVERIFY(f->control("PicShow")->isVisible());
        QVERIFY(!f->window->practiceRun().armed());
        sendKey(kW, Qt::Key_W);
        QVERIFY(!f->window->practiceRun().running());
        f->click("cmdEndExe");
        QVERIFY(f->control("PicSet")->isVisible());
        QVERIFY(!f->control("PicShow")->isVisible());
    }

    void theMouseOverWordExe()
    {
        QWidget* label = f->control("lblWordExe");
        QWidget* panel = f->control("PicSet");
        const QPoint bare = panel->mapFromGlobal(label->mapToGlobal(QPoint(-30, -10)));
        QVERIFY(!panel->childAt(bare));
        QCOMPARE(ui::textColour(label), QColor(255, 255, 0));
        QTest::mouseMove(label, label->rect().center());
        QTRY_COMPARE(ui::textColour(label), QColor(255, 0, 0));
        QTest::mouseMove(panel, bare);
        QTRY_COMPARE(ui::textColour(label), QColor(255, 255, 0));
    }

    // One picture control per key shows its up or its down picture: both must fit its rectangle,
    // after any resize, pressed or not.
    void downPicturesCoverTheirUpPictures()
    {
        sendKeyDown(kE, Qt::Key_E);
        KeyboardFrame* keyboard = f->keyboard();
        const QRect placed = keyboard->key(18)->geometry();
        for (int i : { 0, 18, 51, 52 })
            keyboard->key(i)->setGeometry(3, 4, 20, 30);
        QResizeEvent resize(f->window->size(), f->window->size());
        QCoreApplication::sendEvent(f->window.get(), &resize);

        QCOMPARE(keyboard->key(18)->geometry(), placed);
        QVERIFY(f->shownDown(18));
        for (int i = 0; i < kKeyCount; ++i) {
            QCOMPARE(keyboard->pictureRect(i, true), keyboard->key(i)->geometry());
            QCOMPARE(keyboard->pictureRect(i, false), keyboard->key(i)->geometry());
        }
    }

private:
    std::unique_ptr<WindowFixture> showWindow(const QString& programFolder)
    {
        auto fixture = std::make_unique<WindowFixture>(programFolder);
        fixture->window->show();
        if (!QTest::qWaitForWindowExposed(fixture->window.get()))
            qWarning("the window was not exposed");
        return fixture;
    }

    void enter(State state)
    {
        if (state == State::Idle)
            return;
        if (state == State::FixedRun)
            f->click("OptSpeed(1)");
        f->window->practiceRun().setPracticeItems(KeyMode::LeftHand, QStringList(5, "m"));
        f->click("cmdStart");
        if (state != State::Armed)
            sendKey(kW, Qt::Key_W);
        QCOMPARE(f->window->practiceRun().running(), state != State::Armed);
    }
    void sendKeyDown(quint32 keycode, Qt::Key key)
    {
        ui::testing::sendKeyPress(f->window.get(), key, keycode);
    }
    void sendKey(quint32 keycode, Qt::Key key)
    {
        sendKeyDown(keycode, key);
        ui::testing::sendKeyRelease(f->window.get(), key, keycode);
    }

    std::unique_ptr<WindowFixture> f;
};

QTEST_MAIN(TestFrmKeyLifecycle)
#include "tst_frmkey_lifecycle.moc"
