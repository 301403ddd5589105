// SPDX-License-Identifier: GPL-3.0-or-later
// The chord practice run: items on the caption, chords judged at their first release, free and
// fixed-speed practice on an injected clock, the demonstration and circular practice.
#include "runfixture.h"

#include <QTest>

namespace colours = platform::colours;
using namespace keypractice;

Q_DECLARE_METATYPE(chords::KeyMode)
Q_DECLARE_METATYPE(platform::Rgb)

namespace {

// Five items, the fewest a run accepts (see aRunNeedsFiveItems); the tests strike them in this
// order, one chord each, so a run of them ends after five right strokes.
const QStringList FiveLeft { "m", "i", "l", "y", "h" }; // W+E, R+E, S+D, D+F, C+X
// Key codes passed to keyDown and keyUp beside letter codes such as 'W'; Shift and Enter take part
// in strokes, while Space and Control are keys the run ignores.
constexpr int Shift = 16, Enter = 13, Space = 32, Control = 17;

} // namespace

// Qt Test runs each private slot as a test, runs the matching _data slot first to supply its rows,
// and brackets every row with init and cleanup, so each test starts from a fresh fixture and an
// unstarted run.
class TestPracticeRun : public QObject {
    Q_OBJECT
private slots:
    // Whether a stroke strikes the item, from the letters shown and typed: each hand with a letter
    // to type typed it; a hand with none is not looked at; nothing on show takes no stroke.
    void aStrokeStrikesTheItem_data()
    {
        QTest::addColumn<QString>("shown"); // left and right letter, '-' for none
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("both hands right") << "ab"
                                          << "ab" << true;
        QTest::newRow("the right hand wrong") << "ab"
                                              << "aq" << false;
        QTest::newRow("the right hand struck nothing") << "ab"
                                                       << "a-" << false;
        // The left letter matches and the right hand has nothing to type, so the q typed by the
        // right hand does not count against the stroke.
        QTest::newRow("one hand: the other's keys are not looked at") << "m-"
                                                                      << "mq" << true;
        QTest::newRow("one hand wrong") << "-k"
                                        << "-l" << false;
        // With no letter on show for either hand a stroke is never right, even when what was typed
        // matches what was shown.
        QTest::newRow("nothing on show, nothing typed") << "--"
                                                        << "--" << false;
        QTest::newRow("nothing on show") << "--"
                                         << "ab" << false;
    }
    void aStrokeStrikesTheItem()
    {
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        // Builds a ShownLetters pair from the two-character row text: index 0 is the left hand and
        // index 1 the right, and '-' becomes a null QChar, so "m-" gives m on the left and nothing
        // on the right.
        auto letters = [](const QString& text) {
            auto letter = [](QChar c) { return c == u'-' ? QChar() : c; };
            return ShownLetters { letter(text[0]), letter(text[1]) };
        };
        // QTEST compares against the "right" column of the current row, so strikesItem is checked
        // as a plain function with no run involved.
        QTEST(strikesItem(letters(shown), letters(typed)), "right");
    }

    // Called before every test function and every data row, so each starts with its own clock,
    // listener and speaker.
    void init() { m_fixture = std::make_unique<RunFixture>(); }
    // Dropping the fixture after each test keeps armed runs, circular practice or voice settings
    // from leaking into the next test.
    void cleanup() { m_fixture.reset(); }

    // A run is armed only from five or more items; with four it reports one message, hides the run
    // panel and leaves the caption unchanged, and a later valid start adds no message.
    void aRunNeedsFiveItems()
    {
        // Four items, one short of the fewest a run accepts.
        m_fixture->start(chords::KeyMode::LeftHand, { "m", "i", "l", "y" });
        QCOMPARE(m_fixture->listener.messages, QStringList { "请选择练习文本!" });
        QVERIFY(!m_fixture->run.display().PicShow);
        QVERIFY(!m_fixture->run.armed());
        // The caption keeps what it showed before any run.
        QCOMPARE(m_fixture->run.display().lblAlph, QStringLiteral("A B"));

        m_fixture->start(chords::KeyMode::LeftHand, FiveLeft);
        // The count stays at one because the valid start reports nothing new.
        QCOMPARE(m_fixture->listener.messages.size(), 1);
        QVERIFY(m_fixture->run.display().PicShow);
        QVERIFY(m_fixture->run.armed());
        // Armed means waiting for a first key; the clock and judging begin only on that key.
        QVERIFY(!m_fixture->run.running());
    }

    // Each row gives the mode, the items, and the key-position label and caption expected just
    // after start; the caption is the left letter, a space, then the right letter, with a space
    // for a hand that types nothing, so left "m" gives "m  " and right "a" gives "  a".
    void startShowsTheRunPanel_data()
    {
        QTest::addColumn<chords::KeyMode>("mode");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("keyPos");
        QTest::addColumn<QString>("caption");
        QTest::newRow("both hands")
            << chords::KeyMode::BothHands << QStringList { "ab", "cd", "ef", "gh", "ij" }
            << "练习键位: 双键位"
            << "a b";
        QTest::newRow("left hand") << chords::KeyMode::LeftHand << FiveLeft << "练习键位: 左键位"
                                   << "m  ";
        // Six items, so the character total follows the length of the list and is not fixed at
        // five.
        QTest::newRow("right hand")
            << chords::KeyMode::RightHand << QStringList { "a", "b", "c", "d", "e", "f" }
            << "练习键位: 右键位"
            << "  a";
    }
    void startShowsTheRunPanel()
    {
        QFETCH(chords::KeyMode, mode);
        QFETCH(QStringList, items);
        QFETCH(QString, keyPos);
        QFETCH(QString, caption);
        // start sets the items and arms the run; no key is struck.
        m_fixture->start(mode, items);
        const RunDisplay& shown = m_fixture->run.display();
        QCOMPARE(shown.lblKeyPos, keyPos);
        QCOMPARE(shown.lblCharSum, QStringLiteral("字符总数: %1").arg(items.size()));
        QCOMPARE(shown.lblSpeed, QStringLiteral("当前速度: 0"));
        QCOMPARE(shown.lblCharCur, QStringLiteral("当前字数: 0"));
        QCOMPARE(shown.lblRight, QStringLiteral("正确率"));
        QCOMPARE(shown.lblAlph, caption);
        QCOMPARE(shown.lblAlphColour, colours::Green); // red at load, so the first item is green
        QVERIFY(shown.lblPosVisible);
        // The progress bar starts at width 30 before any item is done.
        QCOMPARE(shown.lblPosWidth, 30);
    }

    // Each row starts five copies of one item, presses every key, then releases them in the same
    // order, so the first key in the list is the first released and decides the stroke.
    void strokes_data()
    {
        QTest::addColumn<chords::KeyMode>("mode");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QList<int>>("keys"); // struck together, released in the same order
        QTest::addColumn<bool>("right");
        using Keys = QList<int>;
        QTest::newRow("ab: A with K+L")
            << chords::KeyMode::BothHands << "ab" << Keys { 'A', 'K', 'L' } << true;
        QTest::newRow("ab: K+L before A")
            << chords::KeyMode::BothHands << "ab" << Keys { 'K', 'L', 'A' } << true;
        // J+K types a, not b, so the right hand is wrong even though the left is right.
        QTest::newRow("ab: A with J+K, which types a")
            << chords::KeyMode::BothHands << "ab" << Keys { 'A', 'J', 'K' } << false;
        // The same keys as the row above are right here because the item asks for a on both hands.
        QTest::newRow("aa: A with J+K")
            << chords::KeyMode::BothHands << "aa" << Keys { 'A', 'J', 'K' } << true;
        QTest::newRow("ab: A with L")
            << chords::KeyMode::BothHands << "ab" << Keys { 'A', 'L' } << false;
        QTest::newRow("ab: A alone") << chords::KeyMode::BothHands << "ab" << Keys { 'A' } << false;
        QTest::newRow("my: W+E with Y")
            << chords::KeyMode::BothHands << "my" << Keys { 'W', 'E', 'Y' } << true;
        QTest::newRow("left m: W+E")
            << chords::KeyMode::LeftHand << "m" << Keys { 'W', 'E' } << true;
        QTest::newRow("left m: M alone")
            << chords::KeyMode::LeftHand << "m" << Keys { 'M' } << false;
        // W, E and R together are judged as W+R, the chord for p, so the middle E does not spoil
        // the stroke; the next row shows the same keys are not m.
        QTest::newRow("left p: W, E, R give W+R")
            << chords::KeyMode::LeftHand << "p" << Keys { 'W', 'E', 'R' } << true;
        QTest::newRow("left m: W, E, R")
            << chords::KeyMode::LeftHand << "m" << Keys { 'W', 'E', 'R' } << false;
        // In left-hand practice a Shift held with A does not spoil the stroke.
        QTest::newRow("left a: the other hand is ignored")
            << chords::KeyMode::LeftHand << "a" << Keys { 'A', Shift } << true;
        QTest::newRow("left a: Enter counts for the right hand")
            << chords::KeyMode::LeftHand << "a" << Keys { 'A', Enter } << true;
        QTest::newRow("right a: J+K")
            << chords::KeyMode::RightHand << "a" << Keys { 'J', 'K' } << true;
        QTest::newRow("right y: its own key")
            << chords::KeyMode::RightHand << "y" << Keys { 'Y' } << true;
        // 190 is the key code the row names as full stop; together with M it makes t.
        QTest::newRow("right t: M and full stop")
            << chords::KeyMode::RightHand << "t" << Keys { 'M', 190 } << true;
        QTest::newRow("right a: left A")
            << chords::KeyMode::RightHand << "a" << Keys { 'A' } << false;
        // In right-hand practice Shift with J+K makes the stroke wrong, unlike Shift in left-hand
        // practice.
        QTest::newRow("right a: J, K and Shift")
            << chords::KeyMode::RightHand << "a" << Keys { 'J', 'K', Shift } << false;
    }
    void strokes()
    {
        QFETCH(chords::KeyMode, mode);
        QFETCH(QString, item);
        QFETCH(QList<int>, keys);
        QFETCH(bool, right);
        // Five copies so that start arms the run; fewer would not.
        m_fixture->start(mode, QStringList(5, item));
        for (int key : keys)
            m_fixture->run.keyDown(key);
        // The first key-down of an armed run starts it, before any key is released.
        QVERIFY(m_fixture->run.running());
        for (int key : keys)
            m_fixture->run.keyUp(key);
        // In free practice a wrong stroke adds to neither count.
        QCOMPARE(m_fixture->run.rightCount(), right ? 1 : 0);
        QCOMPARE(m_fixture->run.doneCount(), right ? 1 : 0);
        // Free practice shows the next item after a right stroke and the same one again after a
        // wrong one, both red after the green first item.
        QCOMPARE(m_fixture->run.display().lblAlphColour, colours::Red);
        QVERIFY(!m_fixture->run.display().lblAlph.isEmpty());
    }

    // A chord is judged when its first key comes up; releasing the remaining keys later judges
    // nothing more and leaves the next item and its colour as they were.
    void aChordIsJudgedAtItsFirstRelease()
    {
        m_fixture->start(chords::KeyMode::LeftHand, FiveLeft);
        m_fixture->down({ 'W', 'E' });
        m_fixture->up({ 'E' });
        // W+E is the chord for m, so the first release, E, already counts it and moves the caption
        // on to i.
        QCOMPARE(m_fixture->run.rightCount(), 1);
        QCOMPARE(m_fixture->run.display().lblAlph, QStringLiteral("i  "));
        // The second release of the same chord must not judge a second stroke against i.
        m_fixture->up({ 'W' });
        QCOMPARE(m_fixture->run.rightCount(), 1);
        QCOMPARE(m_fixture->run.display().lblAlph, QStringLiteral("i  "));
        QCOMPARE(
            m_fixture->run.display().lblAlphColour, colours::Red); // no wrong stroke in between
    }

    // Held keys form a set: a key that repeats while held counts once, so W W W E E still holds
    // two keys and is judged as W+E.
    void aRepeatingKeyAddsNothing()
    {
        m_fixture->start(chords::KeyMode::LeftHand, FiveLeft);
        m_fixture->down({ 'W', 'W', 'W', 'E', 'E' });
        QCOMPARE(m_fixture->run.chordKeys().heldCount(), 2);
        m_fixture->up({ 'W', 'E' });
        QCOMPARE(m_fixture->run.rightCount(), 1);
    }

    // Keys off the practice list, including 0 and 255 at the ends of the byte range, do not start
    // the armed run, are not held, light nothing and leave the caption alone.
    void keysOffTheListChangeNothing()
    {
        m_fixture->start(chords::KeyMode::LeftHand, FiveLeft);
        // Taken as a copy, so later changes to the display do not alter this before picture.
        const RunDisplay before = m_fixture->run.display();
        m_fixture->strike({ Space, Control, 0, 255 });
        QVERIFY(m_fixture->run.armed());
        QVERIFY(!m_fixture->run.running());
        QCOMPARE(m_fixture->run.chordKeys().heldCount(), 0);
        QCOMPARE(m_fixture->run.display().keyDown, before.keyDown);
        QCOMPARE(m_fixture->run.display().lblAlph, before.lblAlph);
    }

    // No run is started here; Shift is released on its own to show that only the released key goes
    // dark while W stays lit.
    void keysLightAsTheyGoDownAndUp()
    {
        m_fixture->down({ Shift, 'W' });
        QVERIFY(
            m_fixture->run.display().keyDown[51]); // either Shift lights the right Shift picture
        QVERIFY(!m_fixture->run.display().keyDown[40]);
        // Index 17 is the lamp that W lights in this test.
        QVERIFY(m_fixture->run.display().keyDown[17]);
        QVERIFY(!m_fixture->run.running()); // outside a run keys only light and fill the slots
        m_fixture->up({ Shift });
        QVERIFY(!m_fixture->run.display().keyDown[51]);
        QVERIFY(m_fixture->run.display().keyDown[17]);
    }

    // The key that starts an armed run can be any listed key, not only one from the item's chord.
    void anyKeyStartsAnArmedRun_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << Enter;
        QTest::newRow("Shift") << Shift;
        QTest::newRow("letter") << int('U');
    }
    // Each row starts right-hand practice on "a", whose chord is J+K, then presses the starting
    // key.
    void anyKeyStartsAnArmedRun()
    {
        QFETCH(int, key);
        m_fixture->start(chords::KeyMode::RightHand, QStringList(5, "a"));
        m_fixture->down({ key });
        QVERIFY(m_fixture->run.running());
        // Free practice runs timer1 to refresh the speed label.
        QVERIFY(m_fixture->run.timer1Active());
        // The progress bar narrows from 30 to 15 when the run starts.
        QCOMPARE(m_fixture->run.display().lblPosWidth, 15);
        // The first key belongs to the first chord: with J and K it types no a.
        m_fixture->down({ 'J', 'K' });
        // The starting key is still held, so the chord is that key plus J and K; releasing K
        // judges it wrong, which leaves rightCount at 0 for every row.
        m_fixture->up({ 'K' });
        QCOMPARE(m_fixture->run.rightCount(), 0);
    }

    // Five left-hand items in free practice: a right stroke moves on, a wrong one repeats the
    // item, and the last right stroke ends the run with the speed worked out over the whole run.
    void freePractice()
    {
        m_fixture->start(chords::KeyMode::LeftHand, FiveLeft);
        m_fixture->strike({ 'W', 'E' }); // starts the clock at 1000 and is right
        QCOMPARE(m_fixture->run.display().lblCharCur, QStringLiteral("当前字数: 1"));
        // One item of five done: 12735 / 5 = 2547, an equal share of the bar's full width per
        // item.
        QCOMPARE(m_fixture->run.display().lblPosWidth, 12735 / 5);
        m_fixture->strike({ 'A' }); // wrong: i again, in red
        QCOMPARE(m_fixture->run.display().lblAlph, QStringLiteral("i  "));
        QCOMPARE(m_fixture->run.display().lblAlphColour, colours::Red);
        // The wrong stroke does not add to the count.
        QCOMPARE(m_fixture->run.display().lblCharCur, QStringLiteral("当前字数: 1"));
        m_fixture->strike({ 'R', 'E' });
        // After the red repeat, the next item comes up green.
        QCOMPARE(m_fixture->run.display().lblAlphColour, colours::Green);
        m_fixture->strike({ 'S', 'D' });
        m_fixture->strike({ 'D', 'F' });
        // Thirty seconds pass before the last stroke, and time alone does not end free practice.
        m_fixture->ticks.advance(30000);
        QVERIFY(m_fixture->run.running());
        m_fixture->strike({ 'C', 'X' });

        const RunDisplay& shown = m_fixture->run.display();
        // The run ends as soon as the fifth item is struck right, and timer1 stops with it.
        QVERIFY(!m_fixture->run.running());
        QVERIFY(!m_fixture->run.timer1Active());
        QCOMPARE(shown.lblAlph, QString());
        // All five items done fill the bar to its full 12735.
        QCOMPARE(shown.lblCharCur, QStringLiteral("当前字数: 5"));
        QCOMPARE(shown.lblPosWidth, 12735);
        QCOMPARE(shown.lblSpeed, QStringLiteral("当前速度: 10")); // 5 items in half a minute
        QCOMPARE(shown.lblRight, QStringLiteral("正确率")); // free practice shows no accuracy
        // The run panel stays shown after the run ends.
        QVERIFY(shown.PicShow);
    }

    // Speed is right strokes per minute since the first stroke: 2 in 12 s is 2 × 60 / 12 = 10, 3
    // in 8 s is 22.5, and 1 in 7 s is 8.571…, shown rounded to two places as 8.57.
    void timer1ShowsTheSpeed_data()
    {
        QTest::addColumn<int>("rightStrokes");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<QString>("speed");
        QTest::newRow("two in 12 s") << 2 << 12000 << "当前速度: 10";
        QTest::newRow("three in 8 s") << 3 << 8000 << "当前速度: 22.5";
        QTest::newRow("one in 7 s") << 1 << 7000 << "当前速度: 8.57";
        // With no time passed the label shows 0.
        QTest::newRow("no time yet") << 1 << 0 << "当前速度: 0";
    }
    void timer1ShowsTheSpeed()
    {
        QFETCH(int, rightStrokes);
        QFETCH(int, elapsed);
        QFETCH(QString, speed);
        m_fixture->start(chords::KeyMode::LeftHand, FiveLeft);
        const QList<QList<int>> chords { { 'W', 'E' }, { 'R', 'E' }, { 'S', 'D' } };
        for (int i = 0; i < rightStrokes; ++i)
            m_fixture->strike(chords[i]);
        m_fixture->ticks.advance(elapsed);
        // The test calls the timer1 slot directly after moving the clock on.
        m_fixture->run.Timer1Tick();
        QCOMPARE(m_fixture->run.display().lblSpeed, speed);
    }

    // At 60 items a minute each item gets a 1000 ms period; a stroke only judges the item, and the
    // caption moves on when the period ends, not when the item is struck.
    void fixedSpeed60WithFiveItems()
    {
        m_fixture->fixedSpeed(60);
        QCOMPARE(m_fixture->run.speed(), 60);
        m_fixture->start(chords::KeyMode::LeftHand, FiveLeft);
        // -1 means no pace check is pending while the run is only armed.
        QCOMPARE(m_fixture->run.paceCheckDelay(), -1);
        m_fixture->down({ 'W', 'E' }); // timing begins at 1000
        QVERIFY(!m_fixture->run.timer1Active());
        // The first key-down starts the run and schedules the first pace check one period, 1000
        // ms, ahead; timer1 stays off in fixed speed.
        QCOMPARE(m_fixture->run.paceCheckDelay(), 1000);
        m_fixture->up({ 'W', 'E' });
        QCOMPARE(m_fixture->run.display().lblRight, QStringLiteral("正确率: 100%"));
        QCOMPARE(
            m_fixture->run.display().lblAlph, QString()); // the item stays until the period ends

        m_fixture->pass(999);
        QCOMPARE(m_fixture->run.doneCount(), 0);
        // The check is rescheduled for the 1 ms left in the period.
        QCOMPARE(m_fixture->run.paceCheckDelay(), 1);
        m_fixture->pass(1);
        QCOMPARE(m_fixture->run.doneCount(), 1);
        QCOMPARE(m_fixture->run.display().lblAlph, QStringLiteral("i  "));
        QCOMPARE(m_fixture->run.display().lblCharCur, QStringLiteral("已练字数: 1"));
        // In fixed speed the bar is 50 narrower than in free practice: 12735 / 5 - 50 = 2497 after
        // one item.
        QCOMPARE(m_fixture->run.display().lblPosWidth, 12735 / 5 - 50);
        QCOMPARE(m_fixture->run.display().lblRight, QStringLiteral("正确率: 100%"));
        QCOMPARE(m_fixture->run.paceCheckDelay(), 1000);

        // Each further 1000 ms shows the next item with no stroke made, so these items count as
        // done but not as right.
        for (const char* caption : { "l  ", "y  ", "h  " }) {
            m_fixture->pass(1000);
            QCOMPARE(m_fixture->run.display().lblAlph, QString::fromUtf8(caption));
        }
        // One right out of four done gives 25%.
        QCOMPARE(m_fixture->run.display().lblRight, QStringLiteral("正确率: 25%"));
        // The last item stays a second period.
        m_fixture->pass(1000);
        QCOMPARE(m_fixture->run.doneCount(), 5);
        QCOMPARE(m_fixture->run.display().lblAlph, QStringLiteral("h  "));
        QCOMPARE(m_fixture->run.display().lblCharCur, QStringLiteral("已练字数: 5"));
        // 12735 - 50 = 12685 with all five items done.
        QCOMPARE(m_fixture->run.display().lblPosWidth, 12735 - 50);
        QVERIFY(m_fixture->run.running());
        // The sixth period ends the run.
        m_fixture->pass(1000);
        QVERIFY(!m_fixture->run.running());
        QCOMPARE(m_fixture->run.paceCheckDelay(), -1);
        // One right out of five gives 20%.
        QCOMPARE(m_fixture->run.display().lblRight, QStringLiteral("正确率: 20%"));
        QCOMPARE(m_fixture->run.display().lblAlph, QString());
        QCOMPARE(m_fixture->run.display().lblSpeed, QStringLiteral("当前速度: 0"));
        // Once the run has ended the count stays at 6, however long the clock runs on.
        m_fixture->pass(5000);
        QCOMPARE(m_fixture->run.doneCount(), 6);
    }

    // A period is timed from the check that ended the one before it, not from when that one was
    // due, so a late check pushes every later period back.
    void fixedSpeedPeriodsCountFromTheCheckThatSawThem()
    {
        // 60000 / 360 = 166.67 ms, scheduled as a 167 ms delay.
        m_fixture->fixedSpeed(360); // 166.67 ms
        m_fixture->start(chords::KeyMode::LeftHand, FiveLeft);
        m_fixture->down({ 'W' });
        QCOMPARE(m_fixture->run.paceCheckDelay(), 167);
        m_fixture->pass(166);
        QCOMPARE(m_fixture->run.doneCount(), 0);
        QCOMPARE(m_fixture->run.paceCheckDelay(), 1);
        // The check comes at 196 ms instead of 167, so the next period ends at 196 + 166.67 ms:
        // 362 ms is still short and 363 ms ends it.
        m_fixture->pass(30); // late: the next period runs from here
        QCOMPARE(m_fixture->run.doneCount(), 1);
        m_fixture->pass(166);
        QCOMPARE(m_fixture->run.doneCount(), 1);
        m_fixture->pass(1);
        QCOMPARE(m_fixture->run.doneCount(), 2);
    }

    // In fixed speed the accuracy is right strokes over items reached, and it updates as soon as a
    // stroke is judged.
    void fixedSpeedAccuracy()
    {
        m_fixture->fixedSpeed(60);
        m_fixture->start(chords::KeyMode::LeftHand, FiveLeft);
        m_fixture->strike({ 'W', 'E' }); // m right
        m_fixture->pass(1000);
        m_fixture->strike({ 'A' }); // i wrong
        // A wrong stroke in fixed speed turns the caption yellow, not red.
        QCOMPARE(m_fixture->run.display().lblAlphColour, colours::Yellow);
        // One right out of two items reached gives 50%.
        QCOMPARE(m_fixture->run.display().lblRight, QStringLiteral("正确率: 50%"));
        m_fixture->pass(1000);
        QCOMPARE(m_fixture->run.doneCount(), 2);
        m_fixture->strike({ 'S', 'D' }); // l right: 2 of 3
        QCOMPARE(m_fixture->run.display().lblRight, QStringLiteral("正确率: 66.67%"));
        // A further stroke meets the empty caption and turns it yellow.
        m_fixture->strike({ 'S', 'D' });
        QCOMPARE(m_fixture->run.display().lblAlph, QString());
        QCOMPARE(m_fixture->run.display().lblAlphColour, colours::Yellow);
        QCOMPARE(m_fixture->run.rightCount(), 2);
    }

    // With many items each item's share of the bar is smaller than the 50 taken off, so the width
    // is held at zero rather than going negative, then rounded once it turns positive.
    void longRunsStartWithAnEmptyBar()
    {
        m_fixture->fixedSpeed(360);
        // 300 copies of m on 167 ms periods; only ten periods are run.
        m_fixture->start(chords::KeyMode::LeftHand, QStringList(300, "m"));
        m_fixture->down({ 'W' });
        m_fixture->pass(167);
        QCOMPARE(m_fixture->run.doneCount(), 1);
        QCOMPARE(m_fixture->run.display().lblPosWidth, 0); // 12735 / 300 - 50 is below zero
        for (int i = 0; i < 9; ++i)
            m_fixture->pass(167);
        QCOMPARE(m_fixture->run.display().lblPosWidth, 375); // 12735 * 10 / 300 - 50 = 374.5
    }

    // The end button first stops a running run, switching circular practice off and clearing the
    // caption while the panel stays shown; a second press hides the panel.
    void theEndButton()
    {
        // Circular practice has to be made available before the box can switch it on.
        m_fixture->run.setCircularAvailable(true);
        m_fixture->run.clickCircal(true);
        m_fixture->start(chords::KeyMode::LeftHand, FiveLeft);
        m_fixture->strike({ 'W', 'E' });
        m_fixture->run.clickEndExe();
        QVERIFY(!m_fixture->run.running());
        QVERIFY(!m_fixture->run.armed()); // circular practice is off: nothing starts again
        QVERIFY(!m_fixture->run.circular());
        QVERIFY(!m_fixture->run.display().ChkCircal);
        QVERIFY(m_fixture->run.display().PicShow);
        QCOMPARE(m_fixture->run.display().lblAlph, QString());
        m_fixture->run.clickEndExe();
        QVERIFY(!m_fixture->run.display().PicShow);
    }

    // Ending a run that is armed but not yet started hides the panel at once, hides the position
    // rings and disarms it, so a later chord starts nothing.
    void leavingAnArmedRunDisarmsIt()
    {
        m_fixture->run.clickShowPos(true);
        m_fixture->start(chords::KeyMode::LeftHand, FiveLeft);
        QVERIFY(m_fixture->run.display().ShpPos[0].visible);
        m_fixture->run.clickEndExe();
        QVERIFY(!m_fixture->run.display().PicShow);
        QVERIFY(!m_fixture->run.armed());
        for (const RingMark& ring : m_fixture->run.display().ShpPos)
            QVERIFY(!ring.visible);
        m_fixture->strike({ 'W', 'E' });
        QVERIFY(!m_fixture->run.running());
    }

    // There are four ring slots, two for each hand, left first; a hand's own letter takes one key
    // with NoKey in its second slot, and a chord fills both.
    void ringsMarkTheKeysOfTheItem_data()
    {
        QTest::addColumn<chords::KeyMode>("mode");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("ab: own a, chord b")
            << chords::KeyMode::BothHands << "ab" << QList<int> { 29, chords::NoKey, 36, 37 };
        QTest::newRow("my: chord m, own y")
            << chords::KeyMode::BothHands << "my" << QList<int> { 17, 18, 21, chords::NoKey };
        QTest::newRow("left m") << chords::KeyMode::LeftHand << "m"
                                << QList<int> { 17, 18, chords::NoKey, chords::NoKey };
        QTest::newRow("left a") << chords::KeyMode::LeftHand << "a"
                                << QList<int> { 29, chords::NoKey, chords::NoKey, chords::NoKey };
        QTest::newRow("right a") << chords::KeyMode::RightHand << "a"
                                 << QList<int> { chords::NoKey, chords::NoKey, 35, 36 };
        QTest::newRow("right y") << chords::KeyMode::RightHand << "y"
                                 << QList<int> { chords::NoKey, chords::NoKey, 21, chords::NoKey };
    }
    void ringsMarkTheKeysOfTheItem()
    {
        QFETCH(chords::KeyMode, mode);
        QFETCH(QString, item);
        QFETCH(QList<int>, shown);
        // Rings are drawn only while the show-positions option is on.
        m_fixture->run.clickShowPos(true);
        m_fixture->start(mode, QStringList(5, item));
        for (int slot = 0; slot < 4; ++slot) {
            QCOMPARE(m_fixture->run.shownKeys()[slot], shown[slot]);
            const RingMark& ring = m_fixture->run.display().ShpPos[slot];
            // A slot is visible exactly when it holds a key.
            QCOMPARE(ring.visible, shown[slot] != chords::NoKey);
            if (ring.visible)
                QCOMPARE(ring.keyIndex, shown[slot]);
        }
    }

    // Without clickShowPos, starting a run leaves every ring hidden.
    void withoutPositionsTheRingsStayHidden()
    {
        m_fixture->start(chords::KeyMode::LeftHand, FiveLeft);
        for (const RingMark& ring : m_fixture->run.display().ShpPos)
            QVERIFY(!ring.visible);
    }

    // The demonstration starts at once at the fixed speed, turns position display on and lights
    // each item's keys for its period; after the fifth item's second period it ends with every key
    // up and the rings hidden.
    void theDemonstrationPressesTheKeys()
    {
        m_fixture->fixedSpeed(60);
        // The items are set directly rather than through start.
        m_fixture->run.setPracticeItems(
            chords::KeyMode::BothHands, { "ab", "my", "ab", "my", "ab" });
        m_fixture->run.clickShow();
        QVERIFY(m_fixture->run.running()); // at once, no key needed
        QVERIFY(m_fixture->run.display().ChkShowPos);
        const auto& down = m_fixture->run.display().keyDown;
        // Collects the indexes of all lit keys, in index order, for comparison.
        auto pressed = [&down] {
            QList<int> keys;
            for (int i = 0; i < chords::KeyCount; ++i) {
                if (down[i])
                    keys << i;
            }
            return keys;
        };
        // The first item, ab, lights A for the left hand and K+L for the right together.
        QCOMPARE(pressed(), (QList<int> { 29, 36, 37 }));
        m_fixture->pass(1000);
        QCOMPARE(pressed(), (QList<int> { 17, 18, 21 }));
        for (int i = 0; i < 5; ++i)
            m_fixture->pass(1000);
        QVERIFY(!m_fixture->run.running());
        QCOMPARE(pressed(), QList<int>());
        for (const RingMark& ring : m_fixture->run.display().ShpPos)
            QVERIFY(!ring.visible);
    }

    // In circular free practice the last right stroke calls the deal callback once and arms the
    // run again instead of starting it; the old count, the full bar and the new first item wait
    // for a key.
    void circularFreePracticeWaitsForItsFirstKey()
    {
        int deals = 0;
        m_fixture->run.setDealItems([&deals] { ++deals; });
        m_fixture->run.setCircularAvailable(true);
        m_fixture->run.clickCircal(true);
        m_fixture->start(chords::KeyMode::LeftHand, FiveLeft);
        for (const QList<int>& chord : QList<QList<int>> {
                 { 'W', 'E' }, { 'R', 'E' }, { 'S', 'D' }, { 'D', 'F' }, { 'C', 'X' } })
            m_fixture->strike(chord);
        QCOMPARE(deals, 1);
        QVERIFY(m_fixture->run.armed());
        QVERIFY(!m_fixture->run.running());
        // The finished run's count and full bar stay until the first key.
        QCOMPARE(m_fixture->run.display().lblCharCur, QStringLiteral("当前字数: 5"));
        QCOMPARE(m_fixture->run.display().lblPosWidth, 12735);
        QCOMPARE(m_fixture->run.display().lblAlph, QStringLiteral("m  "));
        // The first stroke both starts the new run and is judged, so the count restarts at 1.
        m_fixture->strike({ 'W', 'E' });
        QVERIFY(m_fixture->run.running());
        QCOMPARE(m_fixture->run.display().lblCharCur, QStringLiteral("当前字数: 1"));
    }

    // Circular fixed speed ends after the sixth period and arms again with the count, accuracy and
    // bar reset to their starting values, unlike circular free practice.
    void circularFixedSpeedStartsWithResetLabels()
    {
        m_fixture->run.setCircularAvailable(true);
        m_fixture->run.clickCircal(true);
        m_fixture->fixedSpeed(60);
        m_fixture->start(chords::KeyMode::LeftHand, FiveLeft);
        m_fixture->down({ 'W' });
        for (int i = 0; i < 6; ++i)
            m_fixture->pass(1000);
        QVERIFY(m_fixture->run.armed());
        QVERIFY(!m_fixture->run.running());
        QCOMPARE(m_fixture->run.display().lblCharCur, QStringLiteral("当前字数: 0"));
        QCOMPARE(m_fixture->run.display().lblRight, QStringLiteral("正确率"));
        QCOMPARE(m_fixture->run.display().lblPosWidth, 30);
    }

    // Each demonstration starts the next from the one that ends: the restarts must return,
    // not nest, however long it runs.
    void circularDemonstrationsDoNotNest()
    {
        // Each deal records the address of a local variable; if restarts ran inside the ending
        // run's calls the stack would grow and the addresses would differ.
        QList<quintptr> depths;
        m_fixture->run.setDealItems([&depths] {
            int marker = 0;
            depths << reinterpret_cast<quintptr>(&marker);
        });
        m_fixture->run.setCircularAvailable(true);
        m_fixture->run.clickCircal(true);
        m_fixture->fixedSpeed(360);
        m_fixture->run.setPracticeItems(chords::KeyMode::LeftHand, FiveLeft);
        m_fixture->run.clickShow();
        // With five items a fixed-speed run lasts six periods, so 1200 periods of 167 ms make 200
        // runs and 200 deals.
        for (int i = 0; i < 6 * 200; ++i)
            m_fixture->pass(167);
        QCOMPARE(depths.size(), 200);
        QVERIFY(m_fixture->run.running());
        // Every recorded address is the same, so each restart ran at the same depth.
        QCOMPARE(depths.count(depths.first()), depths.size()); // the same stack depth every time
    }

    // Circular practice is on only while it is both available and ticked; losing availability
    // disables the box but keeps the tick, so the setting comes back when availability returns.
    void circularPracticeNeedsItemsToDealAgain()
    {
        m_fixture->run.setCircularAvailable(true);
        m_fixture->run.clickCircal(true);
        QVERIFY(m_fixture->run.circular());
        m_fixture->run.setCircularAvailable(false);
        QVERIFY(!m_fixture->run.circular());
        QVERIFY(!m_fixture->run.display().ChkCircalEnabled);
        QVERIFY(m_fixture->run.display().ChkCircal); // the tick stays, the option is off
        // Enabled again, the box says what it shows.
        m_fixture->run.setCircularAvailable(true);
        QVERIFY(m_fixture->run.circular());
        // Unticked while available, circular practice stays off through a further loss and return
        // of availability.
        m_fixture->run.clickCircal(false);
        m_fixture->run.setCircularAvailable(false);
        m_fixture->run.setCircularAvailable(true);
        QVERIFY(!m_fixture->run.circular());
    }

    // A right stroke speaks one entry for each hand that types, L plus the left letter and R plus
    // the right one; a wrong stroke speaks nothing.
    void rightStrokesAreSpoken_data()
    {
        QTest::addColumn<chords::KeyMode>("mode");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("spoken");
        QTest::newRow("both hands") << chords::KeyMode::BothHands << "ab"
                                    << QList<int> { 'A', 'K', 'L' } << QStringList { "La", "Rb" };
        QTest::newRow("left hand")
            << chords::KeyMode::LeftHand << "m" << QList<int> { 'W', 'E' } << QStringList { "Lm" };
        QTest::newRow("right hand")
            << chords::KeyMode::RightHand << "a" << QList<int> { 'J', 'K' } << QStringList { "Ra" };
        QTest::newRow("wrong stroke")
            << chords::KeyMode::RightHand << "a" << QList<int> { 'J' } << QStringList {};
    }
    void rightStrokesAreSpoken()
    {
        QFETCH(chords::KeyMode, mode);
        QFETCH(QString, item);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, spoken);
        // Voice has to be ticked before anything is spoken.
        m_fixture->run.clickVoice(true);
        m_fixture->start(mode, QStringList(5, item));
        for (int key : keys)
            m_fixture->run.keyDown(key);
        for (int key : keys)
            m_fixture->run.keyUp(key);
        QCOMPARE(m_fixture->speaker.spoken, spoken);
    }

    // With voice off nothing is spoken; with no speaker set, switching voice on still lets
    // practice go on counting strokes.
    void voiceOffOrNoSpeakerIsSilent()
    {
        m_fixture->start(chords::KeyMode::LeftHand, FiveLeft);
        m_fixture->strike({ 'W', 'E' });
        QCOMPARE(m_fixture->speaker.spoken, QStringList());
        m_fixture->run.setLetterSpeaker(nullptr);
        m_fixture->run.clickVoice(true);
        m_fixture->strike({ 'R', 'E' });
        QCOMPARE(m_fixture->run.rightCount(), 2);
    }

    // Without a sound device the learner who ticks " 声音提示" is told once why nothing is heard;
    // practice and the option go on as usual.
    void noSoundIsSaidOnceWhenVoicePromptsGoOn()
    {
        // The fixture's speaker is given a reason why it cannot sound.
        m_fixture->speaker.silence = QStringLiteral("没有可用的声音输出设备");
        // Unticking reports nothing.
        m_fixture->run.clickVoice(false);
        QVERIFY(m_fixture->listener.messages.isEmpty());
        m_fixture->run.clickVoice(true);
        // Ticking reports once, and the message includes the speaker's reason.
        QCOMPARE(m_fixture->listener.messages.size(), 1);
        QVERIFY(m_fixture->listener.messages[0].contains(QStringLiteral("没有可用的声音输出设备")));
        // The box stays ticked after the report.
        QVERIFY(m_fixture->run.display().ChkVoice);
        m_fixture->run.clickVoice(false);
        m_fixture->run.clickVoice(true);
        // Ticking a second time after unticking does not report again.
        QCOMPARE(m_fixture->listener.messages.size(), 1);
    }

    // Ten held keys are accepted; the eleventh reports one message, and later key-downs report
    // nothing more while still lighting their keys.
    void theEleventhKeyIsReportedOnce()
    {
        m_fixture->start(chords::KeyMode::LeftHand, FiveLeft);
        m_fixture->down({ '1', '2', '3', '4', '5', 'Q', 'W', 'E', 'R', 'T' });
        QVERIFY(m_fixture->listener.messages.isEmpty());
        m_fixture->down({ 'Y' });
        QCOMPARE(m_fixture->listener.messages,
            QStringList { "程序出现异常,你是否按下了很多键位? 你可能要得重程序才能正常运行!" });
        m_fixture->down({ 'Y', 'U', 'I' });
        QCOMPARE(m_fixture->listener.messages.size(), 1);
        QVERIFY(m_fixture->run.display().keyDown[23]); // I still lights
    }

    // The keys were let go while the message had the keyboard: once it closes every key is up,
    // on the drawn keyboard too, late key-ups judge nothing, and the next chord is judged.
    void practiceGoesOnAfterTheEleventhKey()
    {
        m_fixture->start(chords::KeyMode::LeftHand, FiveLeft);
        const QList<int> eleven { '1', '2', '3', '4', '5', 'Q', 'W', 'E', 'R', 'T', 'Y' };
        m_fixture->down(eleven);
        QCOMPARE(m_fixture->listener.messages.size(), 1);
        // The eleventh key clears every held key and every lamp.
        QCOMPARE(m_fixture->run.chordKeys().heldCount(), 0);
        const auto& drawn = m_fixture->run.display().keyDown;
        QVERIFY(std::none_of(drawn.begin(), drawn.end(), [](bool down) { return down; }));
        m_fixture->up({ 'W', 'E' });
        // These releases belong to keys that were already cleared, so no stroke is judged.
        QCOMPARE(m_fixture->run.doneCount(), 0);

        m_fixture->strike({ 'W', 'E' });
        QCOMPARE(m_fixture->run.rightCount(), 1);
        // Late releases of keys that are no longer held judge nothing.
        m_fixture->up({ '1', '2', '3', '4', '5', 'R', 'T', 'Y' }); // the rest come up late
        m_fixture->down({ 'R', 'E' });
        // Q was cleared earlier, so its late release does not judge the R+E now held.
        m_fixture->up({ 'Q' });
        QCOMPARE(m_fixture->run.doneCount(), 1);
        m_fixture->up({ 'E', 'R' });
        // The first release of a held key, E, judges R+E right.
        QCOMPARE(m_fixture->run.rightCount(), 2);
    }

    // A window that stops being active lets go of the keys held.
    void keysHeldWhenTheWindowLosesTheKeyboard()
    {
        m_fixture->start(chords::KeyMode::LeftHand, FiveLeft);
        m_fixture->down({ 'W', 'E' });
        // Called directly in place of the window losing the keyboard; it clears the held keys and
        // their lamps.
        m_fixture->run.releaseAllKeys();
        QVERIFY(!m_fixture->run.display().keyDown[17] && !m_fixture->run.display().keyDown[18]);
        m_fixture->up({ 'W', 'E' });
        // The keys were already let go, so their real releases judge nothing.
        QCOMPARE(m_fixture->run.doneCount(), 0);
        m_fixture->strike({ 'W', 'E' });
        QCOMPARE(m_fixture->run.rightCount(), 1);
    }

    // Option 0 is free practice with speed 0, with the speed box and show button off; option 1 is
    // fixed speed at the first entry, 20, with both on, and entry 17, the last of 18, is 360.
    void speedOptions()
    {
        // Held as a reference, so later reads see the display as the clicks change it.
        const RunDisplay& shown = m_fixture->run.display();
        QCOMPARE(shown.OptSpeed, 0);
        QVERIFY(!shown.cmbSpeedEnabled);
        QVERIFY(!shown.cmdShowEnabled);
        m_fixture->run.clickOptSpeed(1);
        QCOMPARE(m_fixture->run.speed(), 20);
        // One colour per option, with red marking the chosen one.
        QCOMPARE(shown.OptSpeedColour, (std::array { colours::Black, colours::Red }));
        QVERIFY(shown.cmbSpeedEnabled);
        QCOMPARE(shown.cmbSpeedIndex, 0);
        QVERIFY(shown.cmdShowEnabled);
        m_fixture->run.clickSpeedEntry(17);
        QCOMPARE(m_fixture->run.speed(), 360);
        m_fixture->run.clickOptSpeed(0);
        QCOMPARE(m_fixture->run.speed(), 0);
        QCOMPARE(shown.OptSpeedColour, (std::array { colours::Red, colours::Black }));
        QVERIFY(!shown.cmbSpeedEnabled);
        QVERIFY(!shown.cmdShowEnabled);
        QCOMPARE(PracticeRun::speedEntries().size(), 18);
        QCOMPARE(PracticeRun::speedEntries().first(), QStringLiteral("20"));
        QCOMPARE(PracticeRun::speedEntries().last(), QStringLiteral("360"));
    }

private:
    // Owned by the test class and rebuilt by init for each test.
    std::unique_ptr<RunFixture> m_fixture;
};

// Runs the tests under a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TestPracticeRun)
#include "tst_practicerun.moc"
