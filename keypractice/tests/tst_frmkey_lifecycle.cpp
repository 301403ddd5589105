// SPDX-License-Identifier: GPL-3.0-or-later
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

const QString Notice = QStringLiteral("在使用此练习软件之前,应关闭双打软件,请点确定继续.");
constexpr quint32 W = 25, E = 26;

// The closing test relies on this order: FreeRun and FixedRun must come after Idle and Armed,
// because it checks `state >= State::FreeRun` to mean "a run is under way".
enum class State { Idle, Armed, FreeRun, FixedRun };

} // namespace

// Without this declaration, QTest::addColumn<State> and QFETCH could not carry the enum in the
// closing test's data rows.
Q_DECLARE_METATYPE(State)

class TestFrmKeyLifecycle : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init and cleanup around every test function and every data row, so each one
    // starts with its own newly shown window over the test program folder.
    void init() { m_fixture = showWindow(TestProgramFolder); }
    void cleanup() { m_fixture.reset(); }

    void everyNewWindowStartsAfresh()
    {
        // The start-up notice is the only message shown while the window comes up: Ok only, no
        // icon.
        QCOMPARE(m_fixture->dialogs.messages.size(), 1);
        const platform::MessageRequest& notice = m_fixture->dialogs.messages.first();
        QCOMPARE(notice.text, Notice);
        QCOMPARE(notice.buttons, platform::MessageButtons::Ok);
        QCOMPARE(notice.icon, platform::MessageIcon::None);

        // Every option away from its load value, then the window closes for the article window.
        m_fixture->click("OptKeyPos(2)");
        m_fixture->click("ChkReset");
        m_fixture->click("OptSpeed(1)");
        m_fixture->control<QComboBox>("cmbSpeed")->activated(3);
        m_fixture->click("ChkShowPos");
        m_fixture->click("ChkVoice");
        // cmdOpen is clicked, and then the file is loaded straight through itemChoice rather than
        // through a file dialog; the load must report ok.
        m_fixture->click("cmdOpen");
        QVERIFY(m_fixture->window->itemChoice()
                    .LoadPracticeFile(
                        TestProgramFolder + QStringLiteral("/练习文件/右手练习/right.txt"))
                    .ok());
        // The fresh window checked below has ChkCircal disabled, so it is clicked only after a
        // practice file is loaded.
        m_fixture->click("ChkCircal");
        m_fixture->control<QLineEdit>("txtCharSum")->setText(QStringLiteral("7"));
        // The switch to the article window hides this window; that hidden state is what is
        // verified next.
        m_fixture->window->clickWordExe();
        QVERIFY(!m_fixture->window->isVisible());

        // A second window from the same folder must show none of the changes above: the option
        // picks, the "7" in txtCharSum, the loaded file.
        m_fixture = showWindow(TestProgramFolder);
        QCOMPARE(m_fixture->dialogs.texts(), QStringList { Notice });
        // Of OptKeyPos(0) to OptKeyPos(2), only the first is checked, and only the checked one is
        // drawn red; the others are black.
        for (int i = 0; i < 3; ++i) {
            auto* option = m_fixture->control<QRadioButton>(QStringLiteral("OptKeyPos(%1)").arg(i));
            QCOMPARE(option->isChecked(), i == 0);
            QCOMPARE(ui::textColour(option), i == 0 ? QColor(255, 0, 0) : QColor(0, 0, 0));
        }
        QVERIFY(m_fixture->control<QRadioButton>("OptSpeed(0)")->isChecked());
        QCOMPARE(ui::textColour(m_fixture->control("OptSpeed(0)")), QColor(255, 0, 0));
        QVERIFY(!m_fixture->control("cmbSpeed")->isEnabled());
        QVERIFY(!m_fixture->control("cmdShow")->isEnabled());
        for (const char* box : { "ChkReset", "ChkShowPos", "ChkVoice", "ChkCircal" })
            QVERIFY(!m_fixture->control<QAbstractButton>(QLatin1String(box))->isChecked());
        QVERIFY(!m_fixture->control("ChkCircal")->isEnabled());
        QCOMPARE(m_fixture->control<QLineEdit>("txtCharSum")->text(), QStringLiteral("100"));
        QCOMPARE(
            m_fixture->control<ui::ShapeControl>("Shape1")->fillColour(), QColor(149, 211, 141));
        QCOMPARE(
            m_fixture->control<ui::ShapeControl>("Shape2")->fillColour(), QColor(149, 211, 141));
        QVERIFY(!m_fixture->control("FraFile")->isVisible());
        QVERIFY(m_fixture->control("PicSet")->isVisible());
        const PracticeRun& run = m_fixture->window->practiceRun();
        QCOMPARE(run.itemCount(), 0);
        QCOMPARE(run.speed(), 0);
        QVERIFY(!run.circular());
        QCOMPARE(m_fixture->window->itemChoice().sourceLetters(), QString());
    }

    void closing_data()
    {
        // "asked" says whether the quit question appears; "closes" is what close() must return.
        // With Idle and Armed, a queued No is never consumed, because no question is asked.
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
        // Clearing drops the start-up notice and anything raised while entering the state, so only
        // the closing question is counted.
        m_fixture->dialogs.clear();
        m_fixture->dialogs.answerNext(answer);

        // close() returns false when No refuses the question during a run, and the window stays
        // shown.
        QCOMPARE(m_fixture->window->close(), closes);
        QCOMPARE(m_fixture->dialogs.texts(),
            asked ? QStringList { "你确定要退出程序?" } : QStringList {});
        if (asked) {
            QCOMPARE(m_fixture->dialogs.messages.first().buttons, platform::MessageButtons::YesNo);
            QCOMPARE(m_fixture->dialogs.messages.first().icon, platform::MessageIcon::Question);
        }
        QCOMPARE(m_fixture->window->isVisible(), !closes);
        // A close that goes through ends the program once and shuts the voice down once. It never
        // asks for the article window.
        QCOMPARE(m_fixture->programEnds->count(), closes ? 1 : 0);
        QCOMPARE(m_fixture->voiceShutdowns, closes ? 1 : 0);
        QCOMPARE(m_fixture->articleRequests->count(), 0);
        // Only a refused close during a run leaves it running. Idle and Armed never reach running,
        // because no key was struck.
        QCOMPARE(m_fixture->window->practiceRun().running(), !closes && state >= State::FreeRun);
        if (state == State::FixedRun && !closes) {
            // The run goes on: the next period brings the next item.
            m_fixture->ticks.advance(3000);
            m_fixture->window->practiceRun().checkPace();
            QCOMPARE(m_fixture->window->practiceRun().doneCount(), 1);
        }
    }

    // The article window needs the shuangpin table; a table that cannot be read is reported and
    // the switch goes on.
    void toTheArticleWindow_data()
    {
        QTest::addColumn<QString>("dataFolder");
        QTest::addColumn<bool>("tableLoads");
        // Only the assets folder has the shuangpin table. TestProgramFolder lacks it, so that row
        // exercises the read failure.
        QTest::newRow("with the table") << QStringLiteral(CHORDLET_ASSETS) << true;
        QTest::newRow("without it") << TestProgramFolder << false;
    }
    void toTheArticleWindow()
    {
        QFETCH(QString, dataFolder);
        QFETCH(bool, tableLoads);
        m_fixture = showWindow(dataFolder);
        // Emptying the shared table first means that only this switch can make it Shuangpin.
        codetables::ModSetData::table() = {};
        m_fixture->dialogs.clear();
        // The flag starts true, so the check fails if articleRequested never fires. The lambda
        // records visibility at the moment of emission, proving the window is hidden before the
        // request.
        bool shownAtRequest = true;
        connect(m_fixture->window.get(), &keypractice::frmKey::articleRequested, this,
            [this, &shownAtRequest] { shownAtRequest = m_fixture->window->isVisible(); });
        // A real mouse click on the label, not clickWordExe, so the label's own click handling is
        // what triggers the switch.
        QTest::mouseClick(m_fixture->control("lblWordExe"), Qt::LeftButton);
        QVERIFY(!shownAtRequest);

        QCOMPARE(
            codetables::ModSetData::table().kind == codetables::CodeKind::Shuangpin, tableLoads);
        if (tableLoads) {
            QVERIFY(codetables::ModSetData::table().LastIndex >= 6762);
            QVERIFY(m_fixture->dialogs.messages.isEmpty());
        } else {
            // An unreadable table gives exactly one message with the exception prefix and no icon,
            // and the switch still completes.
            QCOMPARE(m_fixture->dialogs.messages.size(), 1);
            QVERIFY(m_fixture->dialogs.messages.first().text.startsWith(
                QStringLiteral("打开双拼字库时出现异常:")));
            QCOMPARE(m_fixture->dialogs.messages.first().icon, platform::MessageIcon::None);
        }
        QVERIFY(!m_fixture->window->isVisible());
        QCOMPARE(m_fixture->articleRequests->count(), 1);
        QCOMPARE(m_fixture->programEnds->count(), 0);
        QCOMPARE(m_fixture->voiceShutdowns, 1);
    }

    // No to the question keeps the window, and the switch is off: a later close ends the program.
    void theSwitchAnsweredNo()
    {
        enter(State::FreeRun);
        m_fixture->dialogs.answerNext(MessageAnswer::No);
        // During a free run, the switch asks the same question. No keeps the window, the run, and
        // the quit-on-close attribute.
        m_fixture->window->clickWordExe();
        QVERIFY(m_fixture->window->isVisible());
        QVERIFY(m_fixture->window->practiceRun().running());
        QCOMPARE(m_fixture->articleRequests->count(), 0);
        QVERIFY(m_fixture->window->testAttribute(Qt::WA_QuitOnClose));

        // Ending the run first means close() asks nothing. No answer is queued, and close() must
        // still succeed.
        m_fixture->click("cmdEndExe");
        QVERIFY(m_fixture->window->close());
        QCOMPARE(m_fixture->articleRequests->count(), 0);
        QCOMPARE(m_fixture->programEnds->count(), 1);
    }

    void theMenuSwitch()
    {
        // cmdShutMenu swaps PicSet for PicShow without arming a run, so a W stroke afterwards
        // starts nothing. cmdEndExe swaps them back.
        m_fixture->click("cmdShutMenu");
        QVERIFY(!m_fixture->control("PicSet")->isVisible());
        QVERIFY(m_fixture->control("PicShow")->isVisible());
        QVERIFY(!m_fixture->window->practiceRun().armed());
        sendKey(W, Qt::Key_W);
        QVERIFY(!m_fixture->window->practiceRun().running());
        m_fixture->click("cmdEndExe");
        QVERIFY(m_fixture->control("PicSet")->isVisible());
        QVERIFY(!m_fixture->control("PicShow")->isVisible());
    }

    void theMouseOverWordExe()
    {
        QWidget* label = m_fixture->control("lblWordExe");
        QWidget* panel = m_fixture->control("PicSet");
        // A point 30 px left of and 10 px above the label's corner, in panel coordinates. It must
        // hit no child, so moving there leaves the label without entering another control.
        const QPoint bare = panel->mapFromGlobal(label->mapToGlobal(QPoint(-30, -10)));
        QVERIFY(!panel->childAt(bare));
        QCOMPARE(ui::textColour(label), QColor(255, 255, 0));
        QTest::mouseMove(label, label->rect().center());
        // QTRY_COMPARE waits, because the colour changes through enter and leave events rather
        // than during mouseMove itself.
        QTRY_COMPARE(ui::textColour(label), QColor(255, 0, 0));
        QTest::mouseMove(panel, bare);
        QTRY_COMPARE(ui::textColour(label), QColor(255, 255, 0));
    }

    // One drawn keyboard fills the frame and shows each key's up or down picture: both must fit
    // the key's rectangle, after any resize, pressed or not.
    void downPicturesCoverTheirUpPictures()
    {
        // E is pressed and never released, so its picture, key 18, stays down through the resize
        // (checked below).
        sendKeyDown(E, Qt::Key_E);
        KeyboardFrame* frame = m_fixture->keyboard();
        chords::DrawnKeyboard* keys = m_fixture->keys();
        // Key 18's rectangle is taken before the drawn keyboard is displaced, so it can be
        // compared once the frame lays it out again.
        const QRect placed = keys->keyRect(18);
        // The keyboard is shrunk and moved, then the frame gets a resize event whose old and new
        // sizes are equal. The frame must still refit the keyboard to its whole rect.
        keys->setGeometry(3, 4, 20, 30);
        QResizeEvent resize(frame->size(), frame->size());
        QCoreApplication::sendEvent(frame, &resize);

        QCOMPARE(keys->geometry(), frame->rect());
        QCOMPARE(keys->keyRect(18), placed);
        QVERIFY(m_fixture->shownDown(18));
        // Each key is flipped to the opposite state and back. Its picture must match its rectangle
        // both down and up, and its original state is restored.
        for (int i = 0; i < chords::KeyCount; ++i) {
            const bool down = m_fixture->shownDown(i);
            QCOMPARE(keys->pictureRect(i), keys->keyRect(i));
            keys->setKeyDown(i, !down);
            QCOMPARE(keys->pictureRect(i), keys->keyRect(i));
            keys->setKeyDown(i, down);
        }
    }

private:
    // If the window is never exposed, this only warns; the test itself goes on.
    std::unique_ptr<WindowFixture> showWindow(const QString& dataFolder)
    {
        auto fixture = std::make_unique<WindowFixture>(dataFolder);
        fixture->window->show();
        if (!QTest::qWaitForWindowExposed(fixture->window.get()))
            qWarning("the window was not exposed");
        return fixture;
    }

    // Idle leaves the window untouched. FixedRun selects OptSpeed(1) before the items are set and
    // 练习 is clicked. Five "m" items in left-hand mode are armed by cmdStart, and one W stroke
    // turns armed into running. Armed stops before that stroke, as the final check confirms.
    void enter(State state)
    {
        if (state == State::Idle)
            return;
        if (state == State::FixedRun)
            m_fixture->click("OptSpeed(1)");
        m_fixture->window->practiceRun().setPracticeItems(
            chords::KeyMode::LeftHand, QStringList(5, "m"));
        m_fixture->click("cmdStart");
        if (state != State::Armed)
            sendKey(W, Qt::Key_W);
        QCOMPARE(m_fixture->window->practiceRun().running(), state != State::Armed);
    }
    // Press only, so the key stays held. sendKey below adds the release, making a full stroke.
    void sendKeyDown(quint32 keycode, Qt::Key key)
    {
        ui::testing::sendKeyPress(m_fixture->window.get(), key, keycode);
    }
    void sendKey(quint32 keycode, Qt::Key key)
    {
        sendKeyDown(keycode, key);
        ui::testing::sendKeyRelease(m_fixture->window.get(), key, keycode);
    }

    // Replaced by init and by showWindow inside tests. Resetting it destroys the window and its
    // scripted dialogs.
    std::unique_ptr<WindowFixture> m_fixture;
};

QTEST_MAIN(TestFrmKeyLifecycle)
#include "tst_frmkey_lifecycle.moc"
