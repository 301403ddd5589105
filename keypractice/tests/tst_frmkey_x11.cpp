// SPDX-License-Identifier: GPL-3.0-or-later
// Real chords from the X server (through XTest) on the key practice window: the caption advances
// and the key pictures go down and up.
#include "record/reader.h"
#include "record/testing/csvrows.h"
#include "record/testing/recordfolder.h"
#include "report/window/runreportwindow.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/testing/keyevents.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace keypractice;
using ui::testing::XTestKeyboard;

namespace {

// X keycodes.
constexpr quint8 W = 25, E = 26, R = 27, A = 38, J = 44, K = 45, L = 46;
constexpr quint8 Return = 36, Escape = 9, Space = 65, Tab = 23, Alt = 64, Y = 29, N = 57, F4 = 70;

void press(quint8 keycode) { XTestKeyboard::press(keycode); }
void release(quint8 keycode) { XTestKeyboard::release(keycode); }

// The keys go down in order and come up in reverse: {Alt, Y} is Alt+Y.
void strike(const QList<quint8>& keys)
{
    for (const quint8 key : keys)
        press(key);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        release(*key);
}

// Acts on the next modal dialog, from the dialog's own event loop, once the dialog is the active
// window (the keys then go where a person's would).
class DialogAnswer {
public:
    explicit DialogAnswer(std::function<void()> answer)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this, answer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || QApplication::activeWindow() != modal)
                return;
            m_poll.stop();
            m_answered = true;
            answer();
        });
        m_poll.start(20);
    }
    explicit DialogAnswer(const QList<quint8>& keys)
        : DialogAnswer([keys] { strike(keys); })
    {
    }
    [[nodiscard]] bool answered() const { return m_answered; }

private:
    QTimer m_poll;
    bool m_answered = false;
};

} // namespace

class TestFrmKeyX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CHORDLET_REQUIRE_XTEST();
        QVERIFY(ui::enableDetectableAutoRepeat());
    }

    void init()
    {
        m_fixture = std::make_unique<WindowFixture>();
        m_fixture->window->show();
        m_fixture->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_fixture->window.get()));
    }
    void cleanup() { m_fixture.reset(); }

    void oneHandChords()
    {
        m_fixture->window->practiceRun().setPracticeItems(
            chords::KeyMode::LeftHand, { "m", "p", "i", "m", "p" });
        m_fixture->control<QAbstractButton>("cmdStart")->click();
        QCOMPARE(m_fixture->caption(), QStringLiteral("m  "));

        press(W);
        QTRY_VERIFY(m_fixture->shownDown(17));
        press(E);
        QTRY_VERIFY(m_fixture->shownDown(18));
        release(E);
        QTRY_COMPARE(m_fixture->caption(), QStringLiteral("p  "));
        QTRY_VERIFY(!m_fixture->shownDown(18));
        QVERIFY(m_fixture->shownDown(17));
        release(W);
        QTRY_VERIFY(!m_fixture->shownDown(17));
        QCOMPARE(m_fixture->window->practiceRun().rightCount(), 1);

        // Three keys: W, then E, then R replacing E: p.
        press(W);
        press(E);
        press(R);
        QTRY_VERIFY(m_fixture->shownDown(19));
        release(W);
        release(E);
        release(R);
        QTRY_COMPARE(m_fixture->caption(), QStringLiteral("i  "));
        QTRY_VERIFY(
            !m_fixture->shownDown(17) && !m_fixture->shownDown(18) && !m_fixture->shownDown(19));
        QCOMPARE(m_fixture->window->practiceRun().rightCount(), 2);
    }

    void twoHandChord()
    {
        m_fixture->window->practiceRun().setPracticeItems(
            chords::KeyMode::BothHands, { "ab", "aa", "ab", "aa", "ab" });
        m_fixture->control<QAbstractButton>("cmdStart")->click();
        QCOMPARE(m_fixture->caption(), QStringLiteral("a b"));
        press(A);
        press(K);
        press(L);
        QTRY_VERIFY(
            m_fixture->shownDown(29) && m_fixture->shownDown(36) && m_fixture->shownDown(37));
        release(L);
        release(K);
        release(A);
        QTRY_COMPARE(m_fixture->caption(), QStringLiteral("a a"));
        QTRY_VERIFY(
            !m_fixture->shownDown(29) && !m_fixture->shownDown(36) && !m_fixture->shownDown(37));

        press(A);
        press(J);
        press(K);
        release(J);
        release(K);
        release(A);
        QTRY_COMPARE(m_fixture->caption(), QStringLiteral("a b"));
        QTRY_VERIFY(
            !m_fixture->shownDown(29) && !m_fixture->shownDown(35) && !m_fixture->shownDown(36));
        QCOMPARE(m_fixture->window->practiceRun().rightCount(), 2);
    }

    // Real chords reach the practice record with what was shown and struck, their keys, and the
    // spread that the X server's own times give: the second key 60 ms after the first.
    void strokesReachTheRecord()
    {
        record::testing::RecordFolder folder;
        m_fixture = std::make_unique<WindowFixture>(TestProgramFolder, &folder.newSession());
        m_fixture->window->show();
        m_fixture->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_fixture->window.get()));
        PracticeRun& run = m_fixture->window->practiceRun();
        run.setPracticeItems(chords::KeyMode::LeftHand, QStringList(5, QStringLiteral("m")));
        m_fixture->click(QStringLiteral("cmdStart"));

        press(W);
        XTestKeyboard::pressAfter(E, 60);
        release(E);
        release(W);
        QTRY_COMPARE(run.rightCount(), 1);
        QTRY_COMPARE(run.chordKeys().heldCount(), 0);
        press(W);
        press(R); // W+R types p
        QTRY_VERIFY(m_fixture->shownDown(19));
        release(R);
        release(W);
        QTRY_VERIFY(!m_fixture->shownDown(17) && !m_fixture->shownDown(19));
        m_fixture->click(QStringLiteral("cmdEndExe"));

        folder.session->waitForWrites();
        const auto strokes = record::testing::exportedStrokes(
            folder.recordPath(), folder.root() + QStringLiteral("/csv"));
        QCOMPARE(strokes.size(), 2);
        QCOMPARE(strokes[0]["expected"], QStringLiteral("m"));
        QCOMPARE(strokes[0]["typed"], QStringLiteral("m"));
        QCOMPARE(strokes[0]["right"], QStringLiteral("1"));
        QCOMPARE(strokes[0]["keys"], QStringLiteral("W+E"));
        const int spread = strokes[0]["spread_ms"].toInt();
        QVERIFY2(spread >= 45 && spread <= 80, qPrintable(strokes[0]["spread_ms"]));
        QCOMPARE(strokes[1]["expected"], QStringLiteral("m"));
        QCOMPARE(strokes[1]["typed"], QStringLiteral("p"));
        QCOMPARE(strokes[1]["right"], QStringLiteral("0"));
        QCOMPARE(strokes[1]["keys"], QStringLiteral("W+R"));
        QCOMPARE(strokes[1]["intended"], QStringLiteral("W+E"));
    }

    // The first key comes eight seconds after 练习: that wait is in no figure of the record (the
    // strokes, the letters' mean times), the run has its speed and accuracy as numbers, and its
    // report comes up when it ends, closed with Esc.
    void theWaitBeforeTheFirstKeyIsNoReaction()
    {
        record::testing::RecordFolder folder;
        m_fixture = std::make_unique<WindowFixture>(TestProgramFolder, &folder.newSession());
        m_fixture->window->show();
        m_fixture->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_fixture->window.get()));
        PracticeRun& run = m_fixture->window->practiceRun();
        run.setPracticeItems(chords::KeyMode::LeftHand, QStringList(5, QStringLiteral("m")));
        m_fixture->click(QStringLiteral("cmdStart"));
        m_fixture->ticks.advance(8000);
        for (int item = 0; item < 5; ++item) {
            if (item > 0)
                m_fixture->ticks.advance(600);
            press(W);
            press(E);
            release(E);
            release(W);
            QTRY_COMPARE(run.rightCount(), item + 1);
            QTRY_COMPARE(run.chordKeys().heldCount(), 0);
        }
        QVERIFY(!run.running());

        const auto found = [this] {
            return m_fixture->control<report::RunReportWindow>(QStringLiteral("runReportWindow"));
        };
        QTRY_VERIFY(found() && found()->isVisible());
        report::RunReportWindow* report = found();
        QCOMPARE(report->findChild<QLabel*>(QStringLiteral("reportTitleLabel"))->text(),
            QStringLiteral("本次练习完成: 5 个"));
        QTRY_VERIFY(QApplication::activeWindow() == report);
        strike({ Escape });
        QTRY_VERIFY(!report->isVisible());

        folder.session->waitForWrites();
        const QString csv = folder.root() + QStringLiteral("/csv");
        const auto strokes = record::testing::exportedStrokes(folder.recordPath(), csv);
        QCOMPARE(strokes.size(), 5);
        QCOMPARE(strokes[0]["reaction_ms"], QString());
        QCOMPARE(strokes[0]["wait_ms"], QStringLiteral("8000"));
        for (const auto& stroke : strokes.mid(1))
            QCOMPARE(stroke["reaction_ms"], QStringLiteral("600"));
        record::RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        const auto letters
            = reader.letters(folder.session->currentProfile(), record::Window::KeyPractice);
        QCOMPARE(letters.size(), 1);
        QCOMPARE(letters[0].meanReactionMs, 600.0);
        // Five items in the 2.4 s from the first key; five right strokes of five.
        const auto runs = record::testing::csvRows(csv + QStringLiteral("/runs.csv"));
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0]["speed"], QStringLiteral("125"));
        QCOMPARE(runs[0]["accuracy"], QStringLiteral("100"));
        QCOMPARE(runs[0]["completed"], QStringLiteral("1"));
    }

    // A fixed-speed run of five items, one a second, to its end: the record has five items, and
    // its speed and accuracy as numbers.
    void aFixedSpeedRunOfFiveItems()
    {
        record::testing::RecordFolder folder;
        m_fixture = std::make_unique<WindowFixture>(TestProgramFolder, &folder.newSession());
        m_fixture->window->show();
        m_fixture->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_fixture->window.get()));
        PracticeRun& run = m_fixture->window->practiceRun();
        run.setPracticeItems(chords::KeyMode::LeftHand, QStringList(5, QStringLiteral("m")));
        run.clickOptSpeed(1);
        run.clickSpeedEntry(2); // 60 a minute
        m_fixture->click(QStringLiteral("cmdStart"));
        for (int period = 0; period < 6; ++period) {
            if (period < 4) { // the fifth item passes without a stroke
                press(W);
                press(E);
                release(E);
                release(W);
                QTRY_COMPARE(run.rightCount(), period + 1);
                QTRY_COMPARE(run.chordKeys().heldCount(), 0);
            }
            m_fixture->ticks.advance(1000);
            run.checkPace();
        }
        QVERIFY(!run.running());

        folder.session->waitForWrites();
        const QString csv = folder.root() + QStringLiteral("/csv");
        QVERIFY(!record::testing::exportedStrokes(folder.recordPath(), csv).isEmpty());
        const auto runs = record::testing::csvRows(csv + QStringLiteral("/runs.csv"));
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0]["items"], QStringLiteral("5"));
        QCOMPARE(runs[0]["right"], QStringLiteral("4"));
        QCOMPARE(runs[0]["accuracy"], QStringLiteral("80"));
        // Four right in the five items' own seconds: the last item's second is no practice.
        QCOMPARE(runs[0]["speed"], QStringLiteral("48"));
        QCOMPARE(runs[0]["completed"], QStringLiteral("1"));
    }

    // A chord whose keys go down 90 ms apart by the X server's clock: the verdict line says so
    // at once, and the record keeps the spread with the stroke; then a chord struck with one key
    // short is named so in both.
    void theVerdictOnRealChords()
    {
        record::testing::RecordFolder folder;
        m_fixture = std::make_unique<WindowFixture>(TestProgramFolder, &folder.newSession());
        m_fixture->window->show();
        m_fixture->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_fixture->window.get()));
        m_fixture->click(QStringLiteral("verdictBox"));
        PracticeRun& run = m_fixture->window->practiceRun();
        run.setPracticeItems(chords::KeyMode::LeftHand, QStringList(5, QStringLiteral("m")));
        m_fixture->click(QStringLiteral("cmdStart"));
        auto* verdict = m_fixture->control<CaptionLabel>(QStringLiteral("verdictLine"));

        press(W);
        XTestKeyboard::pressAfter(E, 90);
        release(E);
        release(W);
        QTRY_COMPARE(run.rightCount(), 1);
        const QRegularExpression apart(QStringLiteral("^实按 W\\+E 相隔 (\\d+) ms \\(未齐按\\)$"));
        const QRegularExpressionMatch match = apart.match(verdict->text());
        QVERIFY2(match.hasMatch(), qPrintable(verdict->text()));
        const int shown = match.captured(1).toInt();
        QVERIFY2(shown >= 75 && shown <= 110, qPrintable(verdict->text()));
        QVERIFY(verdict->isVisible());

        QTRY_COMPARE(run.chordKeys().heldCount(), 0);
        press(W);
        release(W);
        QTRY_COMPARE(verdict->text(), QStringLiteral("左手少按 E,  实按 W"));
        m_fixture->click(QStringLiteral("cmdEndExe"));

        folder.session->waitForWrites();
        const auto strokes = record::testing::exportedStrokes(
            folder.recordPath(), folder.root() + QStringLiteral("/csv"));
        QCOMPARE(strokes.size(), 2);
        QCOMPARE(strokes[0]["spread_ms"].toInt(), shown);
        QCOMPARE(strokes[0]["missing_keys"], QString());
        QCOMPARE(strokes[1]["right"], QStringLiteral("0"));
        QCOMPARE(strokes[1]["missing_keys"], QStringLiteral("E"));
        QCOMPARE(strokes[1]["intended"], QStringLiteral("W+E"));
    }

    // The closing question of a run takes the keyboard as any message box does: Return answers
    // its default (yes: the program ends), Esc its no (the window and the run stay).
    void theClosingQuestionTakesKeys_data()
    {
        QTest::addColumn<QList<quint8>>("keys");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("altF4First"); // reached the window, no window manager took it
        QTest::newRow("Return") << QList<quint8> { Return } << true << false;
        QTest::newRow("Space") << QList<quint8> { Space } << true << false;
        QTest::newRow("Alt+Y") << QList<quint8> { Alt, Y } << true << false;
        QTest::newRow("Esc") << QList<quint8> { Escape } << false << false;
        QTest::newRow("Alt+N") << QList<quint8> { Alt, N } << false << false;
        QTest::newRow("Return after Alt+F4") << QList<quint8> { Return } << true << true;
        QTest::newRow("Space after Alt+F4") << QList<quint8> { Space } << true << true;
        QTest::newRow("Alt+Y after Alt+F4") << QList<quint8> { Alt, Y } << true << true;
        QTest::newRow("Esc after Alt+F4") << QList<quint8> { Escape } << false << true;
    }
    void theClosingQuestionTakesKeys()
    {
        QFETCH(QList<quint8>, keys);
        QFETCH(bool, ends);
        QFETCH(bool, altF4First);
        ui::ModalDialogs dialogs;
        openWithRealDialogs(dialogs);
        m_fixture->window->practiceRun().setPracticeItems(
            chords::KeyMode::LeftHand, QStringList(6, QStringLiteral("m")));
        m_fixture->click(QStringLiteral("cmdStart"));

        press(W); // m, and the run's clock starts
        press(E);
        release(E);
        release(W);
        QTRY_COMPARE(m_fixture->window->practiceRun().rightCount(), 1);
        QTRY_COMPARE(m_fixture->window->practiceRun().chordKeys().heldCount(), 0);

        DialogAnswer question(keys);
        if (altF4First) {
            strike({ Alt, F4 });
            QTRY_VERIFY(question.answered() || !m_fixture->window->isVisible());
            if (!question.answered())
                m_fixture->window->close();
        } else {
            m_fixture->window->close();
        }

        QVERIFY(question.answered());
        QCOMPARE(m_fixture->programEnds->count(), ends ? 1 : 0);
        QCOMPARE(m_fixture->window->isVisible(), !ends);
        QCOMPARE(m_fixture->window->practiceRun().running(), !ends);
    }

    // Eleven keys held at once bring the message; the learner lets go and closes it with
    // Return, and the very next chord is judged, its keys drawn as they go down and up.
    void practiceGoesOnAfterTheEleventhKey()
    {
        ui::ModalDialogs dialogs;
        openWithRealDialogs(dialogs);
        PracticeRun& run = m_fixture->window->practiceRun();
        run.setPracticeItems(chords::KeyMode::LeftHand, QStringList(6, QStringLiteral("m")));
        m_fixture->click(QStringLiteral("cmdStart"));

        const QList<quint8> eleven { 10, 11, 12, 13, 14, 24, 25, 26, 27, 28, 29 }; // 1-5, Q-Y
        DialogAnswer message([&eleven] {
            for (const quint8 key : eleven)
                release(key);
            strike({ Return });
        });
        for (const quint8 key : eleven)
            press(key);
        QTRY_VERIFY(message.answered());
        QTRY_VERIFY(QApplication::activeWindow() == m_fixture->window.get());
        QTRY_COMPARE(run.chordKeys().heldCount(), 0);
        QVERIFY(!m_fixture->shownDown(17) && !m_fixture->shownDown(18));

        press(W);
        press(E);
        QTRY_VERIFY(m_fixture->shownDown(17) && m_fixture->shownDown(18));
        release(E);
        release(W);
        QTRY_COMPARE(run.rightCount(), 1);
        QTRY_VERIFY(!m_fixture->shownDown(17) && !m_fixture->shownDown(18));
    }

    // 另选's open dialog answered with Return, let go at once or only once the dialog has gone:
    // the drawn Enter key is up again, and stays up through the run that follows.
    void theOpenDialogAnsweredWithReturn_data()
    {
        QTest::addColumn<bool>("heldPastTheDialog");
        QTest::newRow("struck") << false;
        QTest::newRow("let go after the dialog went") << true;
    }
    void theOpenDialogAnsweredWithReturn()
    {
        QFETCH(bool, heldPastTheDialog);
        ui::ModalDialogs dialogs;
        openWithRealDialogs(dialogs);
        m_fixture->click(QStringLiteral("cmdOpen"));
        DialogAnswer open([heldPastTheDialog] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // The longest: a text long enough to practise, which brings no message.
            const QStringList files
                = dialog->directory().entryList({ "*.txt" }, QDir::Files, QDir::Size);
            QVERIFY(!files.isEmpty());
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(files.first());
            if (heldPastTheDialog)
                press(Return);
            else
                strike({ Return });
        });
        m_fixture->click(QStringLiteral("cmdOK"));
        QVERIFY(open.answered());
        QTRY_VERIFY(QApplication::activeWindow() == m_fixture->window.get());
        if (heldPastTheDialog) {
            XTestKeyboard::sync();
            release(Return);
        }
        const int enter = 52;
        QTRY_VERIFY(!m_fixture->shownDown(enter));
        press(W); // everything before it has come once W is drawn
        QTRY_VERIFY(m_fixture->shownDown(17));
        release(W);
        QTRY_VERIFY(!m_fixture->shownDown(17));
        QVERIFY(!m_fixture->shownDown(enter));

        PracticeRun& run = m_fixture->window->practiceRun();
        run.setPracticeItems(chords::KeyMode::LeftHand, QStringList(6, QStringLiteral("m")));
        m_fixture->click(QStringLiteral("cmdStart"));
        press(W);
        press(E);
        release(E);
        release(W);
        QTRY_COMPARE(run.rightCount(), 1);
        QVERIFY(!m_fixture->shownDown(enter));
        const auto& drawn = run.display().keyDown;
        QVERIFY(std::none_of(drawn.begin(), drawn.end(), [](bool down) { return down; }));
    }

    // A key held as another window comes to the front and let go there: it is drawn up, and
    // the next chord, back in the practice window, is judged.
    void aKeyLetGoInAnotherWindow()
    {
        PracticeRun& run = m_fixture->window->practiceRun();
        run.setPracticeItems(chords::KeyMode::LeftHand, QStringList(6, QStringLiteral("m")));
        m_fixture->click(QStringLiteral("cmdStart"));
        press(W);
        QTRY_VERIFY(m_fixture->shownDown(17));

        QWidget other;
        other.setGeometry(0, 0, 200, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY(!m_fixture->shownDown(17));
        QCOMPARE(run.chordKeys().heldCount(), 0);
        release(W);

        m_fixture->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_fixture->window.get()));
        press(W);
        press(E);
        release(E);
        release(W);
        QTRY_COMPARE(run.rightCount(), 1);
        QTRY_VERIFY(!m_fixture->shownDown(17) && !m_fixture->shownDown(18));
    }

    // A key held as the keyboard goes to another program's window and comes back 30 ms later,
    // too soon for Qt to say the window was left: let go over there, it is up when the window has
    // the keyboard again; held through, it is drawn down until let go and judges nothing. Either
    // way the next key is a stroke of its own.
    void aBriefChangeOfWindow_data()
    {
        QTest::addColumn<bool>("letGoThere");
        QTest::newRow("let go in the other window") << true;
        QTest::newRow("held through") << false;
    }
    void aBriefChangeOfWindow()
    {
        QFETCH(bool, letGoThere);
        record::testing::RecordFolder folder;
        m_fixture = std::make_unique<WindowFixture>(TestProgramFolder, &folder.newSession());
        ui::testing::ForeignX11Window other;
        m_fixture->window->show();
        m_fixture->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_fixture->window.get()));
        PracticeRun& run = m_fixture->window->practiceRun();
        run.setPracticeItems(chords::KeyMode::RightHand, QStringList(6, QStringLiteral("k")));
        m_fixture->click(QStringLiteral("cmdStart"));
        constexpr int JPicture = 35;

        press(J);
        QTRY_VERIFY(m_fixture->shownDown(JPicture));
        other.takeFocus();
        if (letGoThere)
            XTestKeyboard::releaseAfter(J, 30);
        else
            XTestKeyboard::pressAfter(J, 30); // J repeats over there
        ui::testing::moveX11Focus(m_fixture->window.get());
        if (!letGoThere)
            release(J);
        QTRY_VERIFY(!m_fixture->shownDown(JPicture));
        strike({ K });
        QTRY_COMPARE(run.rightCount(), 1);
        QTRY_VERIFY(!m_fixture->shownDown(36));
        m_fixture->click(QStringLiteral("cmdEndExe"));

        folder.session->waitForWrites();
        const auto strokes = record::testing::exportedStrokes(
            folder.recordPath(), folder.root() + QStringLiteral("/csv"));
        QCOMPARE(strokes.size(), 1);
        QCOMPARE(strokes[0]["keys"], QStringLiteral("K"));
        QCOMPARE(strokes[0]["right"], QStringLiteral("1"));
    }

    // Quick changes to another program's window while keys are struck leave no key drawn down
    // that the X server holds up.
    void quickChangesLeaveNoKeyDown()
    {
        ui::testing::ForeignX11Window other;
        m_fixture->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_fixture->window.get()));
        for (int round = 0; round < 25; ++round) {
            const quint8 key = round % 2 ? J : L;
            press(key);
            XTestKeyboard::sync(); // down here, not over there
            other.takeFocus();
            XTestKeyboard::releaseAfter(key, 20 + round % 3 * 20);
            ui::testing::moveX11Focus(m_fixture->window.get());
            XTestKeyboard::sync(); // before the other window takes the keyboard again
        }
        press(W); // a key down on both sides, to know that everything before has come
        QTRY_VERIFY(m_fixture->shownDown(17));
        release(W);
        QTRY_VERIFY(!m_fixture->shownDown(17));
        const auto& drawn = m_fixture->window->practiceRun().display().keyDown;
        QVERIFY(std::none_of(drawn.begin(), drawn.end(), [](bool down) { return down; }));
        QCOMPARE(m_fixture->window->practiceRun().chordKeys().heldCount(), 0);
    }

private:
    // The window on real message boxes; the notice it gives as it opens is closed with Return.
    void openWithRealDialogs(ui::ModalDialogs& dialogs)
    {
        DialogAnswer notice({ Return });
        m_fixture
            = std::make_unique<WindowFixture>(TestProgramFolder, nullptr, QString(), &dialogs);
        QVERIFY(notice.answered());
        m_fixture->window->show();
        m_fixture->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_fixture->window.get()));
    }

    std::unique_ptr<WindowFixture> m_fixture;
};

QTEST_MAIN(TestFrmKeyX11)
#include "tst_frmkey_x11.moc"
