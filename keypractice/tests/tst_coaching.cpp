// SPDX-License-Identifier: GPL-3.0-or-later
// Coaching of the chord in a practice run: the verdict line after each stroke, and the keys shown
// only after a wrong stroke until the next item.
#include "runfixture.h"

#include <QTest>

using namespace keypractice;

namespace {

// A key-down at a time of the key event's own clock.
struct TimedKey {
    int key;
    // Milliseconds: a stroke's spread is its last down time minus its first, for example 1020 -
    // 1000 = 20 ms.
    quint64 at;
};

} // namespace

// Needed so that QList<TimedKey> can be a QTest data column.
Q_DECLARE_METATYPE(QList<TimedKey>)

class TestCoaching : public QObject {
    Q_OBJECT

    std::unique_ptr<RunFixture> m_fixture;

    // Every key goes down, with its time, before any comes up, so all of them fall into one
    // stroke.
    void strikeAt(const QList<TimedKey>& keys)
    {
        for (const TimedKey& key : keys)
            m_fixture->run.keyDown(key.key, key.at);
        for (const TimedKey& key : keys)
            m_fixture->run.keyUp(key.key);
    }

    // A visible ring marks a key the run is showing.
    [[nodiscard]] bool ringsVisible() const
    {
        const auto& rings = m_fixture->run.display().ShpPos;
        return std::any_of(rings.begin(), rings.end(), [](const RingMark& r) { return r.visible; });
    }

private slots:
    // init runs before each test function and each data row, so no state from one row's run leaks
    // into the next.
    void init() { m_fixture = std::make_unique<RunFixture>(); }
    void cleanup() { m_fixture.reset(); }

    // m a: W+E for the left hand, J+K for the right.
    void theVerdictOnEachStroke_data()
    {
        QTest::addColumn<QList<TimedKey>>("keys");
        QTest::addColumn<int>("togetherMs");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("good");
        // Downs from 1000 to 1020 give a spread of 20 ms, within 50, so the line is green. The
        // keys are named in the order they were struck.
        QTest::newRow("together") << QList<TimedKey> { { 'W', 1000 }, { 'E', 1005 }, { 'J', 1010 },
            { 'K', 1020 } } << 50 << "实按 W+E+J+K 相隔 20 ms"
                                  << true;
        // 1090 - 1000 = 90 ms is over 50, so the line adds 未齐按 and turns yellow. The next row
        // keeps the same keys with a threshold of 100, and they pass.
        QTest::newRow("90 ms apart")
            << QList<TimedKey> { { 'J', 1000 }, { 'K', 1010 }, { 'W', 1020 }, { 'E', 1090 } } << 50
            << "实按 J+K+W+E 相隔 90 ms (未齐按)" << false;
        QTest::newRow("90 ms with a wider threshold")
            << QList<TimedKey> { { 'J', 1000 }, { 'K', 1010 }, { 'W', 1020 }, { 'E', 1090 } } << 100
            << "实按 J+K+W+E 相隔 90 ms" << true;
        // Spread 1010 - 1000 = 10 ms. The missing K is named under the right hand.
        QTest::newRow("one key short")
            << QList<TimedKey> { { 'W', 1000 }, { 'E', 1005 }, { 'J', 1010 } } << 50
            << "右手少按 K,  实按 W+E+J 相隔 10 ms" << false;
        // R is extra for the left hand. Spread 1004 - 1000 = 4 ms.
        QTest::newRow("a key too many") << QList<TimedKey> { { 'W', 1000 }, { 'E', 1001 },
            { 'R', 1002 }, { 'J', 1003 }, { 'K', 1004 } }
                                        << 50 << "左手多按 R,  实按 W+E+R+J+K 相隔 4 ms" << false;
    }
    void theVerdictOnEachStroke()
    {
        QFETCH(QList<TimedKey>, keys);
        QFETCH(int, togetherMs);
        m_fixture->run.clickVerdict(true);
        m_fixture->run.setTogetherMs(togetherMs);
        m_fixture->start(chords::KeyMode::BothHands, QStringList(5, QStringLiteral("ma")));
        strikeAt(keys);
        QTEST(m_fixture->run.display().verdictLine.text(), "verdict");
        QFETCH(bool, good);
        QCOMPARE(m_fixture->run.display().verdictColour,
            good ? platform::colours::Green : platform::colours::Yellow);
    }

    void noVerdictUnlessAskedFor()
    {
        m_fixture->start(chords::KeyMode::BothHands, QStringList(5, QStringLiteral("ma")));
        // K is 90 ms late, but with the verdict unticked no line is written.
        strikeAt({ { 'W', 0 }, { 'E', 0 }, { 'J', 0 }, { 'K', 90 } });
        QCOMPARE(m_fixture->run.display().verdictLine.text(), QString());
        // Ticked, then unticked: the line goes.
        m_fixture->run.clickVerdict(true);
        strikeAt({ { 'W', 0 }, { 'E', 0 }, { 'J', 0 }, { 'K', 90 } });
        QVERIFY(!m_fixture->run.display().verdictLine.text().isEmpty());
        // Unticking clears the line already shown, not only the lines to come.
        m_fixture->run.clickVerdict(false);
        QCOMPARE(m_fixture->run.display().verdictLine.text(), QString());
    }

    // The verdict names a stroke begun before the keys of the one before were all up.
    void aStrokeBegunOverTheOneBefore()
    {
        m_fixture->run.clickVerdict(true);
        // In the right hand alone, a is J+K.
        m_fixture->start(chords::KeyMode::RightHand, QStringList(5, QStringLiteral("a")));
        m_fixture->run.keyDown('J', 0);
        m_fixture->run.keyDown('K', 10);
        m_fixture->run.keyUp('J'); // judged: a, right
        m_fixture->run.keyDown('L', 100); // K is still down: L begins the next stroke
        m_fixture->run.keyUp('K');
        // L at 100 and J at 150 give 50 ms. The stroke lacks K and has L too many.
        m_fixture->run.keyDown('J', 150);
        m_fixture->run.keyUp('J');
        QCOMPARE(m_fixture->run.display().verdictLine.text(),
            QStringLiteral("上一击未松开,  右手少按 K、多按 L,  实按 L+J 相隔 50 ms"));
    }

    void keysShownAfterAMistakeUntilTheNextItem_data()
    {
        QTest::addColumn<bool>("fixedSpeed");
        QTest::newRow("free practice") << false;
        QTest::newRow("fixed speed") << true;
    }
    void keysShownAfterAMistakeUntilTheNextItem()
    {
        QFETCH(bool, fixedSpeed);
        m_fixture->run.clickHintAfterMistake(true);
        if (fixedSpeed)
            m_fixture->fixedSpeed(60);
        m_fixture->start(chords::KeyMode::BothHands, { "ma", "ab", "ma", "ab", "ma" });
        m_fixture->strike({ 'W', 'E', 'J', 'K' }); // right: the next item
        // With fixed speed, the item moves on after the time passes, not on the right stroke.
        if (fixedSpeed)
            m_fixture->pass(1000);
        QVERIFY(!ringsVisible());
        // Striking A, J and K is wrong, so the keys of ab (A, K, L) show.
        m_fixture->strike({ 'A', 'J', 'K' }); // wrong: ab is A with K+L
        QVERIFY(ringsVisible());
        // Only slots 0, 2 and 3 are checked: A, K and L.
        QCOMPARE(m_fixture->run.shownKeys()[0], m_fixture->run.keyModel().keyIndex('A'));
        QCOMPARE(m_fixture->run.shownKeys()[2], m_fixture->run.keyModel().keyIndex('K'));
        QCOMPARE(m_fixture->run.shownKeys()[3], m_fixture->run.keyModel().keyIndex('L'));
        m_fixture->strike({ 'A', 'J', 'K' }); // wrong again: still shown
        QVERIFY(ringsVisible());
        if (fixedSpeed)
            m_fixture->pass(1000);
        else
            m_fixture->strike({ 'A', 'K', 'L' });
        // The items run ma, ab, ma, so moving on from ab shows ma again as "m a", and the rings
        // go.
        QCOMPARE(m_fixture->run.display().lblAlph, QStringLiteral("m a"));
        QVERIFY(!ringsVisible());
    }

    void withoutTheOptionAMistakeShowsNoKeys()
    {
        m_fixture->start(chords::KeyMode::BothHands, QStringList(5, QStringLiteral("ab")));
        m_fixture->strike({ 'A', 'J', 'K' });
        QVERIFY(!ringsVisible());
    }
};

QTEST_GUILESS_MAIN(TestCoaching)
#include "tst_coaching.moc"
