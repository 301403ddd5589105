// Real chords from the X server (through XTest) on the key practice window: the caption advances
// and the key pictures go down and up.
#include "record/testing/csvrows.h"
#include "record/testing/recordfolder.h"
#include "ui/application.h"
#include "ui/testing/keyevents.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

using namespace keypractice;
using ui::testing::XTestKeyboard;

namespace {

// X keycodes.
constexpr quint8 W = 25, E = 26, R = 27, A = 38, J = 44, K = 45, L = 46;

void press(quint8 keycode) { XTestKeyboard::press(keycode); }
void release(quint8 keycode) { XTestKeyboard::release(keycode); }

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
            KeyMode::LeftHand, { "m", "p", "i", "m", "p" });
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
            KeyMode::BothHands, { "ab", "aa", "ab", "aa", "ab" });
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
        run.setPracticeItems(KeyMode::LeftHand, QStringList(5, QStringLiteral("m")));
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
        m_fixture->click(QStringLiteral("ChkVerdict"));
        PracticeRun& run = m_fixture->window->practiceRun();
        run.setPracticeItems(KeyMode::LeftHand, QStringList(5, QStringLiteral("m")));
        m_fixture->click(QStringLiteral("cmdStart"));
        auto* verdict = m_fixture->control<CaptionLabel>(QStringLiteral("lblVerdict"));

        press(W);
        XTestKeyboard::pressAfter(E, 90);
        release(E);
        release(W);
        QTRY_COMPARE(run.rightCount(), 1);
        const QRegularExpression apart(QStringLiteral("^W\\+E 相隔 (\\d+) ms \\(未齐按\\)$"));
        const QRegularExpressionMatch match = apart.match(verdict->text());
        QVERIFY2(match.hasMatch(), qPrintable(verdict->text()));
        const int shown = match.captured(1).toInt();
        QVERIFY2(shown >= 75 && shown <= 110, qPrintable(verdict->text()));
        QVERIFY(verdict->isVisible());

        QTRY_COMPARE(run.chordKeys().heldCount(), 0);
        press(W);
        release(W);
        QTRY_COMPARE(verdict->text(), QStringLiteral("少按 E,  W"));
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

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

QTEST_MAIN(TestFrmKeyX11)
#include "tst_frmkey_x11.moc"
