// SPDX-License-Identifier: GPL-3.0-or-later
// The key practice window: its run panel, settings and drawn keyboard, driven by key events the
// way the platform delivers them and by clicks.
#include "record/testing/recordfolder.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/testing/keyevents.h"
#include "ui/twips.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace keypractice;
using ui::testing::sendKeyPress;
using ui::testing::sendKeyRelease;

namespace {

// X keycodes of the keys the tests strike.
constexpr quint32 W = 25, E = 26, R = 27, LeftShift = 50, RightShift = 62, Enter = 36;

} // namespace

class TestFrmKey : public QObject {
    Q_OBJECT
private slots:
    // The design's faces, as the programs have them: sizes that fit depend on them.
    void initTestCase() { ui::installFontSubstitutes(); }

    void init()
    {
        m_fixture = std::make_unique<WindowFixture>();
        m_fixture->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_fixture->window.get()));
    }
    void cleanup() { m_fixture.reset(); }

    // "练习记录" asks for the statistics window, and leaves the settings as they are.
    void theRecordButtonAsksForTheStatisticsWindow()
    {
        QSignalSpy requests(m_fixture->window.get(), &frmKey::recordRequested);
        m_fixture->click(QStringLiteral("statsButton"));
        QCOMPARE(requests.size(), 1);
        QVERIFY(m_fixture->window->isVisible());
        QVERIFY(!m_fixture->window->practiceRun().display().PicShow);
    }

    // By the keyboard alone: the window's key sees every key first, and then the commands take
    // theirs: Esc ends a run and closes the run panel as 结束/关闭 does, F2 is 文章练习, and the
    // buttons of our own have their mnemonics.
    void commandsHaveKeys()
    {
        frmKey& window = *m_fixture->window;
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.practiceRun().setPracticeItems(
            chords::KeyMode::BothHands, QStringList(5, QStringLiteral("ma")));
        m_fixture->click(QStringLiteral("cmdStart"));
        sendKeyPress(&window, Qt::Key_W, W); // the run begins
        sendKeyRelease(&window, Qt::Key_W, W);
        QVERIFY(window.practiceRun().running());
        sendKeyPress(&window, Qt::Key_Escape, 9);
        sendKeyRelease(&window, Qt::Key_Escape, 9);
        QTRY_VERIFY(!window.practiceRun().running());
        QVERIFY(window.practiceRun().display().PicShow);
        sendKeyPress(&window, Qt::Key_Escape, 9);
        sendKeyRelease(&window, Qt::Key_Escape, 9);
        QTRY_VERIFY(!window.practiceRun().display().PicShow);

        QSignalSpy records(&window, &frmKey::recordRequested);
        QKeyEvent altR(QEvent::KeyPress, Qt::Key_R, Qt::AltModifier, R, 0, 0, QStringLiteral("r"));
        QCoreApplication::sendEvent(window.windowHandle(), &altR);
        QTRY_COMPARE(records.size(), 1);
        QVERIFY(window.practiceRun().display().keyDown[19]); // R, seen first by the window

        m_fixture->dialogs.clear();
        sendKeyPress(&window, Qt::Key_F2, 68);
        QCOMPARE(m_fixture->articleRequests->size(), 1);
    }

    // What a screen reader reads of the caption and the verdict line: what they show, named,
    // after each change (tst_desktopwindows hears the announcements themselves).
    void theCaptionAndTheVerdictAreNamedAsTheyShow()
    {
        frmKey& window = *m_fixture->window;
        m_fixture->click(QStringLiteral("verdictBox"));
        window.practiceRun().setPracticeItems(chords::KeyMode::BothHands,
            { QStringLiteral("ma"), QStringLiteral("bc"), QStringLiteral("de"),
                QStringLiteral("fg"), QStringLiteral("hi") });
        m_fixture->click(QStringLiteral("cmdStart"));
        auto* caption = QAccessible::queryAccessibleInterface(m_fixture->lblAlph());
        QCOMPARE(caption->role(), QAccessible::StaticText);
        QCOMPARE(caption->text(QAccessible::Name), QStringLiteral("要打的字母: m a"));
        sendKeyPress(&window, Qt::Key_W, W);
        sendKeyRelease(&window, Qt::Key_W, W);
        QCOMPARE(caption->text(QAccessible::Name), QStringLiteral("要打的字母: m a"));
        auto* verdict = QAccessible::queryAccessibleInterface(
            m_fixture->control<CaptionLabel>(QStringLiteral("verdictLine")));
        QVERIFY2(verdict->text(QAccessible::Name).startsWith(QStringLiteral("和击提示: ")),
            qPrintable(verdict->text(QAccessible::Name)));
    }

    // The coaching options: the verdict under the caption after a stroke, and the options kept
    // for the next window.
    void coachingOptionsAreKeptAndShowTheVerdict()
    {
        QTemporaryDir folder;
        const QString settings = folder.filePath(QStringLiteral("chordlet/chordlet.ini"));
        {
            WindowFixture fixture(TestProgramFolder, nullptr, settings);
            fixture.window->show();
            fixture.click(QStringLiteral("verdictBox"));
            fixture.control<QSpinBox>(QStringLiteral("togetherBox"))->setValue(80);
            fixture.window->practiceRun().setPracticeItems(
                chords::KeyMode::BothHands, QStringList(5, QStringLiteral("ma")));
            fixture.click(QStringLiteral("cmdStart"));
            const std::pair<int, quint32> keys[]
                = { { Qt::Key_W, 25 }, { Qt::Key_E, 26 }, { Qt::Key_J, 44 }, { Qt::Key_K, 45 } };
            for (const auto& [qtKey, keycode] : keys)
                ui::testing::sendKeyPress(fixture.window.get(), qtKey, keycode);
            for (const auto& [qtKey, keycode] : keys)
                ui::testing::sendKeyRelease(fixture.window.get(), qtKey, keycode);
            auto* verdict = fixture.control<CaptionLabel>(QStringLiteral("verdictLine"));
            QVERIFY(verdict->isVisible());
            QVERIFY(verdict->text().startsWith(QStringLiteral("实按 W+E+J+K 相隔 ")));
            QCOMPARE(fixture.caption(), QStringLiteral("m a")); // the next item came at once
        }
        WindowFixture again(TestProgramFolder, nullptr, settings);
        QVERIFY(again.control<QCheckBox>(QStringLiteral("verdictBox"))->isChecked());
        QVERIFY(!again.control<QCheckBox>(QStringLiteral("hintAfterMistakeBox"))->isChecked());
        QCOMPARE(again.control<QSpinBox>(QStringLiteral("togetherBox"))->value(), 80);
    }

    // Options that cannot be kept are said once, not at every change: a click on a spin box's
    // arrow is a change.
    void optionsThatCannotBeKeptAreSaidOnce()
    {
        QTemporaryDir folder;
        const QString settings = folder.filePath(QStringLiteral("chordlet.ini"));
        const auto permissions = QFile::permissions(folder.path());
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        WindowFixture fixture(TestProgramFolder, nullptr, settings);
        fixture.dialogs.clear(); // the start-up notice
        fixture.click(QStringLiteral("verdictBox"));
        fixture.control<QSpinBox>(QStringLiteral("togetherBox"))->setValue(80);
        fixture.control<QSpinBox>(QStringLiteral("togetherBox"))->setValue(90);
        QVERIFY(QFile::setPermissions(folder.path(), permissions));
        QCOMPARE(fixture.dialogs.messages.size(), 1);
        QVERIFY(fixture.dialogs.texts()[0].startsWith(QStringLiteral("练习选项无法保存")));
        QVERIFY(!QFile::exists(settings));
    }

    // A caption of milliseconds stands apart from its box, and four digits with their unit apart
    // from the box's arrows.
    void millisecondsStandApart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("齐按") << "together";
        QTest::newRow("目标") << "target";
    }
    void millisecondsStandApart()
    {
        QFETCH(QString, name);
        m_fixture->window->show();
        auto* caption = m_fixture->control<QLabel>(name + QStringLiteral("Label"));
        auto* box = m_fixture->control<QSpinBox>(name + QStringLiteral("Box"));
        const int captionEnd
            = caption->x() + caption->fontMetrics().horizontalAdvance(caption->text());
        QVERIFY2(box->x() - captionEnd >= 3, qPrintable(QString::number(box->x() - captionEnd)));
        box->setValue(box->maximum() >= 1000 ? 1000 : box->maximum());
        auto* field = box->findChild<QLineEdit*>();
        QVERIFY(field);
        const int room = field->width() - field->fontMetrics().horizontalAdvance(field->text());
        QVERIFY2(room >= 6, qPrintable(QStringLiteral("%1: %2").arg(field->text()).arg(room)));
    }

    // The controls added to the panels stand in free space: none covers another control.
    void addedControlsCoverNothing()
    {
        for (const char* name : { "verdictBox", "togetherLabel", "togetherBox",
                 "hintAfterMistakeBox", "statsButton", "keyCheckButton", "verdictLine",
                 "weakButton", "targetLabel", "targetBox", "imeButton", "courseButton" }) {
            QWidget* added = m_fixture->control(QLatin1String(name));
            QVERIFY2(added, name);
            for (QObject* child : added->parentWidget()->children()) {
                auto* other = qobject_cast<QWidget*>(child);
                if (!other || other == added)
                    continue;
                QVERIFY2(!added->geometry().intersects(other->geometry()),
                    qPrintable(QStringLiteral("%1 covers %2").arg(name, other->objectName())));
            }
        }
    }

    // "键盘检测" asks for the keyboard check, and leaves the settings as they are.
    void theKeyboardCheckButtonAsksForTheCheck()
    {
        QSignalSpy requests(m_fixture->window.get(), &frmKey::keyboardCheckRequested);
        m_fixture->click(QStringLiteral("keyCheckButton"));
        QCOMPARE(requests.size(), 1);
        QVERIFY(m_fixture->window->isVisible());
        QVERIFY(!m_fixture->window->practiceRun().display().PicShow);
    }

    // "双打输入法" asks for the input method's set-up, and leaves the settings as they are.
    void theInputMethodButtonAsksForTheSetUp()
    {
        QSignalSpy requests(m_fixture->window.get(), &frmKey::inputMethodRequested);
        m_fixture->click(QStringLiteral("imeButton"));
        QCOMPARE(requests.size(), 1);
        QVERIFY(m_fixture->window->isVisible());
        QVERIFY(!m_fixture->window->practiceRun().display().PicShow);
    }

    // "双打入门" asks for the course, and leaves the settings as they are.
    void theCourseButtonAsksForTheCourse()
    {
        QSignalSpy requests(m_fixture->window.get(), &frmKey::courseRequested);
        m_fixture->click(QStringLiteral("courseButton"));
        QCOMPARE(requests.size(), 1);
        QVERIFY(m_fixture->window->isVisible());
        QVERIFY(!m_fixture->window->practiceRun().display().PicShow);
    }

    void atLoad()
    {
        QVERIFY(m_fixture->control("PicSet")->isVisible());
        QVERIFY(!m_fixture->control("PicShow")->isVisible());
        QCOMPARE(m_fixture->caption(), QStringLiteral("A B"));
        QCOMPARE(m_fixture->lblAlph()->colour(), QColor(255, 0, 0));
        for (int key = 0; key < chords::KeyCount; ++key)
            QVERIFY(!m_fixture->shownDown(key));
        QVERIFY(!m_fixture->control("lblPos")->isVisibleTo(m_fixture->window.get()));
        QVERIFY(!m_fixture->control("cmbSpeed")->isEnabled());
        QCOMPARE(m_fixture->control<QComboBox>("cmbSpeed")->count(), 18);
        QVERIFY(!m_fixture->control("cmdShow")->isEnabled());
        QVERIFY(!m_fixture->control("ChkCircal")->isEnabled());
    }

    void keysGoDownAndUp_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<quint32>("keycode");
        QTest::addColumn<int>("picture");
        QTest::newRow("W") << int(Qt::Key_W) << W << 17;
        QTest::newRow("left Shift") << int(Qt::Key_Shift) << LeftShift << 51;
        QTest::newRow("right Shift") << int(Qt::Key_Shift) << RightShift << 51;
        QTest::newRow("Enter") << int(Qt::Key_Return) << Enter << 52;
    }
    void keysGoDownAndUp()
    {
        QFETCH(int, qtKey);
        QFETCH(quint32, keycode);
        QFETCH(int, picture);
        sendKeyPress(m_fixture->window.get(), qtKey, keycode);
        QVERIFY(m_fixture->shownDown(picture));
        QVERIFY(!m_fixture->shownDown(40));
        sendKeyRelease(m_fixture->window.get(), qtKey, keycode);
        QVERIFY(!m_fixture->shownDown(picture));
    }

    // The Enter picture overlaps ] and '; they stay in front of it. A key going down or up
    // repaints its own rectangle, and what the window then shows is the keyboard drawn whole.
    void enterStaysBehindItsNeighbours()
    {
        QWidget* frame = m_fixture->keyboard();
        const auto shownAsDrawn = [&] {
            QCoreApplication::sendPostedEvents();
            const QRect area(frame->mapTo(m_fixture->window.get(), QPoint()), frame->size());
            const QImage shown = frame->screen()
                                     ->grabWindow(m_fixture->window->winId(), area.x(), area.y(),
                                         area.width(), area.height())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            return shown == frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        sendKeyPress(m_fixture->window.get(), Qt::Key_Return, Enter);
        QVERIFY(m_fixture->shownDown(52));
        QVERIFY(shownAsDrawn());
        sendKeyPress(m_fixture->window.get(), Qt::Key_W, W);
        QVERIFY(shownAsDrawn());
        sendKeyRelease(m_fixture->window.get(), Qt::Key_Return, Enter);
        QVERIFY(!m_fixture->shownDown(52));
        QVERIFY(shownAsDrawn());
    }

    void aRunThroughTheWindow()
    {
        m_fixture->window->practiceRun().setPracticeItems(
            chords::KeyMode::LeftHand, { "m", "p", "l", "y", "h" });
        m_fixture->control<QAbstractButton>("ChkShowPos")->click();
        m_fixture->control<QAbstractButton>("cmdStart")->click();
        QVERIFY(!m_fixture->control("PicSet")->isVisible());
        QVERIFY(m_fixture->control("PicShow")->isVisible());
        QCOMPARE(m_fixture->caption(), QStringLiteral("m  "));
        QCOMPARE(m_fixture->lblAlph()->colour(), QColor(0, 255, 0));
        QCOMPARE(m_fixture->control<QLabel>("lblCharSum")->text(), QStringLiteral("字符总数: 5"));
        // The rings sit on W and E.
        QWidget* ring = m_fixture->control("ShpPos(0)");
        QVERIFY(ring->isVisible());
        QCOMPARE(ring->pos(), m_fixture->keyRect(17).topLeft());
        QVERIFY(m_fixture->control("ShpPos(1)")->isVisible());
        QVERIFY(!m_fixture->control("ShpPos(2)")->isVisible());

        sendKeyPress(m_fixture->window.get(), Qt::Key_W, W);
        sendKeyPress(m_fixture->window.get(), Qt::Key_E, E);
        sendKeyRelease(m_fixture->window.get(), Qt::Key_E, E);
        sendKeyRelease(m_fixture->window.get(), Qt::Key_W, W);
        QCOMPARE(m_fixture->caption(), QStringLiteral("p  "));
        QCOMPARE(m_fixture->lblAlph()->colour(), QColor(255, 0, 0));
        QCOMPARE(m_fixture->control<QLabel>("lblCharCur")->text(), QStringLiteral("当前字数: 1"));
        QCOMPARE(m_fixture->control("lblPos")->width(), ui::twipsToPixels(12735 / 5));
        QCOMPARE(ring->pos(), m_fixture->keyRect(17).topLeft()); // W+R
        QCOMPARE(m_fixture->control("ShpPos(1)")->pos(), m_fixture->keyRect(19).topLeft());

        // W, E, R give W+R: p.
        for (auto [qtKey, keycode] :
            { std::pair { Qt::Key_W, W }, { Qt::Key_E, E }, { Qt::Key_R, R } })
            sendKeyPress(m_fixture->window.get(), qtKey, keycode);
        sendKeyRelease(m_fixture->window.get(), Qt::Key_R, R);
        QCOMPARE(m_fixture->caption(), QStringLiteral("l  "));
        sendKeyRelease(m_fixture->window.get(), Qt::Key_E, E);
        sendKeyRelease(m_fixture->window.get(), Qt::Key_W, W);

        m_fixture->control<QAbstractButton>("cmdEndExe")->click();
        QCOMPARE(m_fixture->caption(), QString());
        QVERIFY(!m_fixture->control("ShpPos(0)")->isVisible());
        QVERIFY(m_fixture->control("PicShow")->isVisible());
        m_fixture->control<QAbstractButton>("cmdEndExe")->click();
        QVERIFY(m_fixture->control("PicSet")->isVisible());
    }

    // A recorded run that ends brings up its report in a window of its own; 练习这些字母 there
    // deals the letters it named and starts a run of them, waiting for its first key.
    void theReportAfterARun()
    {
        record::testing::RecordFolder folder;
        m_fixture = std::make_unique<WindowFixture>(TestProgramFolder, &folder.newSession());
        m_fixture->window->show();
        PracticeRun& run = m_fixture->window->practiceRun();
        m_fixture->click(QStringLiteral("OptKeyPos(1)")); // the left hand
        run.setPracticeItems(chords::KeyMode::LeftHand, { "m", "p", "m", "p", "m" });
        m_fixture->click(QStringLiteral("cmdStart"));
        // m right, p struck as m then right, and on.
        for (const quint32 second : { E, E, R, E, R, E }) {
            sendKeyPress(m_fixture->window.get(), 0, W);
            sendKeyPress(m_fixture->window.get(), 0, second);
            sendKeyRelease(m_fixture->window.get(), 0, second);
            sendKeyRelease(m_fixture->window.get(), 0, W);
        }
        QVERIFY(!run.running());
        folder.session->waitForWrites();
        const auto report
            = [this] { return m_fixture->control<QDialog>(QStringLiteral("runReportWindow")); };
        QTRY_VERIFY(report() && report()->isVisible());
        QCOMPARE(report()->findChild<QLabel*>(QStringLiteral("weakestLabel"))->text(),
            QStringLiteral("薄弱字母: 左手 p 66.67%"));

        report()->findChild<QAbstractButton*>(QStringLiteral("practiseButton"))->click();
        QVERIFY(!report()->isVisible());
        QVERIFY(run.armed());
        QVERIFY(m_fixture->window->itemChoice().display().weakSource);
        QCOMPARE(run.practiceItems().size(), 100);
        for (const QString& item : run.practiceItems())
            QCOMPARE(item, QStringLiteral("p"));
    }

    // Keys struck on the run panel are practice only: Enter or Space do not press the button that
    // has the focus; on the settings panel the controls take their keys.
    void runPanelKeepsKeysFromItsButton()
    {
        m_fixture->window->practiceRun().setPracticeItems(
            chords::KeyMode::LeftHand, { "m", "p", "l", "y", "h" });
        m_fixture->control<QAbstractButton>("cmdStart")->click();
        auto* endButton = m_fixture->control<QAbstractButton>("cmdEndExe");
        endButton->setFocus();
        QVERIFY(endButton->hasFocus());
        for (auto [qtKey, keycode] :
            { std::pair { Qt::Key_Space, 65u }, { Qt::Key_Return, 36u } }) {
            sendKeyPress(m_fixture->window.get(), qtKey, keycode);
            sendKeyRelease(m_fixture->window.get(), qtKey, keycode);
        }
        QVERIFY(m_fixture->control("PicShow")->isVisible());
        QVERIFY(
            m_fixture->window->practiceRun().armed() || m_fixture->window->practiceRun().running());

        endButton->click();
        endButton->click();
        QVERIFY(m_fixture->control("PicSet")->isVisible());
        auto* count = m_fixture->control<QLineEdit>("txtCharSum");
        count->setFocus();
        count->selectAll();
        sendKeyPress(m_fixture->window.get(), Qt::Key_7, 16);
        QCOMPARE(count->text(), QStringLiteral("7"));
    }

    void messagesGoToTheDialogs()
    {
        m_fixture->dialogs.clear();
        m_fixture->control<QAbstractButton>("cmdStart")->click();
        QCOMPARE(m_fixture->dialogs.texts(), QStringList { "请选择练习文本!" });
        QCOMPARE(m_fixture->dialogs.messages.first().icon, platform::MessageIcon::Critical);
        QVERIFY(m_fixture->control("PicSet")->isVisible());
    }

    void speedSettings()
    {
        m_fixture->control<QAbstractButton>("OptSpeed(1)")->click();
        auto* speeds = m_fixture->control<QComboBox>("cmbSpeed");
        QVERIFY(speeds->isEnabled());
        QCOMPARE(speeds->currentText(), QStringLiteral("20"));
        QVERIFY(m_fixture->control("cmdShow")->isEnabled());
        QCOMPARE(ui::textColour(m_fixture->control("OptSpeed(1)")), QColor(255, 0, 0));
        QCOMPARE(ui::textColour(m_fixture->control("OptSpeed(0)")), QColor(0, 0, 0));
        speeds->activated(4);
        QCOMPARE(m_fixture->window->practiceRun().speed(), 100);
        m_fixture->control<QAbstractButton>("OptSpeed(0)")->click();
        QCOMPARE(m_fixture->window->practiceRun().speed(), 0);
        QVERIFY(!speeds->isEnabled());
    }

    void theDemonstrationPressesKeysOnTheWindow()
    {
        m_fixture->control<QAbstractButton>("OptSpeed(1)")->click();
        m_fixture->window->practiceRun().setPracticeItems(
            chords::KeyMode::RightHand, { "a", "y", "a", "y", "a" });
        m_fixture->control<QAbstractButton>("cmdShow")->click();
        QVERIFY(m_fixture->control<QAbstractButton>("ChkShowPos")->isChecked());
        QVERIFY(m_fixture->shownDown(35) && m_fixture->shownDown(36)); // J+K
        m_fixture->ticks.advance(3000);
        m_fixture->window->practiceRun().checkPace();
        QVERIFY(!m_fixture->shownDown(35) && !m_fixture->shownDown(36));
        QVERIFY(m_fixture->shownDown(21)); // Y
    }

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

QTEST_MAIN(TestFrmKey)
#include "tst_frmkey.moc"
