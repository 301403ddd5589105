// The chord practice run: items on the caption, chords judged at their first release, free and
// fixed-speed practice on an injected clock, the demonstration and circular practice.
#include "runfixture.h"

#include <QTest>

namespace colours = platform::colours;
using namespace keypractice;

Q_DECLARE_METATYPE(keypractice::KeyMode)
Q_DECLARE_METATYPE(platform::Rgb)

namespace {

const QStringList kFiveLeft { "m", "i", "l", "y", "h" }; // W+E, R+E, S+D, D+F, C+X
constexpr int kShift = 16, kEnter = 13, kSpace = 32, kControl = 17;

} // namespace

class TestPracticeRun : public QObject {
    Q_OBJECT
private slots:
    void init() { f = std::make_unique<RunFixture>(); }
    void cleanup() { f.reset(); }

    void aRunNeedsFiveItems()
    {
        f->start(KeyMode::LeftHand, { "m", "i", "l", "y" });
        QCOMPARE(f->listener.messages, QStringList { "请选择练习文本!" });
        QVERIFY(!f->run.display().PicShow);
        QVERIFY(!f->run.armed());
        QCOMPARE(f->run.display().lblAlph, QStringLiteral("A B"));

        f->start(KeyMode::LeftHand, kFiveLeft);
        QCOMPARE(f->listener.messages.size(), 1);
        QVERIFY(f->run.display().PicShow);
        QVERIFY(f->run.armed());
        QVERIFY(!f->run.running());
    }

    void startShowsTheRunPanel_data()
    {
        QTest::addColumn<KeyMode>("mode");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("keyPos");
        QTest::addColumn<QString>("caption");
        QTest::newRow("both hands")
            << KeyMode::BothHands << QStringList { "ab", "cd", "ef", "gh", "ij" }
            << "练习键位: 双键位"
            << "a b";
        QTest::newRow("left hand") << KeyMode::LeftHand << kFiveLeft << "练习键位: 左键位"
                                   << "m  ";
        QTest::newRow("right hand")
            << KeyMode::RightHand << QStringList { "a", "b", "c", "d", "e", "f" }
            << "练习键位: 右键位"
            << "  a";
    }
    void startShowsTheRunPanel()
    {
        QFETCH(KeyMode, mode);
        QFETCH(QStringList, items);
        QFETCH(QString, keyPos);
        QFETCH(QString, caption);
        f->start(mode, items);
        const RunDisplay& shown = f->run.display();
        QCOMPARE(shown.lblKeyPos, keyPos);
        QCOMPARE(shown.lblCharSum, QStringLiteral("字符总数: %1").arg(items.size()));
        QCOMPARE(shown.lblSpeed, QStringLiteral("当前速度: 0"));
        QCOMPARE(shown.lblCharCur, QStringLiteral("当前字数: 0"));
        QCOMPARE(shown.lblRight, QStringLiteral("正确率"));
        QCOMPARE(shown.lblAlph, caption);
        QCOMPARE(shown.lblAlphColour, colours::Green); // red at load, so the first item is green
        QVERIFY(shown.lblPosVisible);
        QCOMPARE(shown.lblPosWidth, 30);
    }

    void strokes_data()
    {
        QTest::addColumn<KeyMode>("mode");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QList<int>>("keys"); // struck together, released in the same order
        QTest::addColumn<bool>("right");
        using Keys = QList<int>;
        QTest::newRow("ab: A with K+L")
            << KeyMode::BothHands << "ab" << Keys { 'A', 'K', 'L' } << true;
        QTest::newRow("ab: K+L before A")
            << KeyMode::BothHands << "ab" << Keys { 'K', 'L', 'A' } << true;
        QTest::newRow("ab: A with J+K, which types a")
            << KeyMode::BothHands << "ab" << Keys { 'A', 'J', 'K' } << false;
        QTest::newRow("aa: A with J+K")
            << KeyMode::BothHands << "aa" << Keys { 'A', 'J', 'K' } << true;
        QTest::newRow("ab: A with L") << KeyMode::BothHands << "ab" << Keys { 'A', 'L' } << false;
        QTest::newRow("ab: A alone") << KeyMode::BothHands << "ab" << Keys { 'A' } << false;
        QTest::newRow("my: W+E with Y")
            << KeyMode::BothHands << "my" << Keys { 'W', 'E', 'Y' } << true;
        QTest::newRow("left m: W+E") << KeyMode::LeftHand << "m" << Keys { 'W', 'E' } << true;
        QTest::newRow("left m: M alone") << KeyMode::LeftHand << "m" << Keys { 'M' } << false;
        QTest::newRow("left p: W, E, R give W+R")
            << KeyMode::LeftHand << "p" << Keys { 'W', 'E', 'R' } << true;
        QTest::newRow("left m: W, E, R")
            << KeyMode::LeftHand << "m" << Keys { 'W', 'E', 'R' } << false;
        QTest::newRow("left a: the other hand is ignored")
            << KeyMode::LeftHand << "a" << Keys { 'A', kShift } << true;
        QTest::newRow("left a: Enter counts for the right hand")
            << KeyMode::LeftHand << "a" << Keys { 'A', kEnter } << true;
        QTest::newRow("right a: J+K") << KeyMode::RightHand << "a" << Keys { 'J', 'K' } << true;
        QTest::newRow("right y: its own key") << KeyMode::RightHand << "y" << Keys { 'Y' } << true;
        QTest::newRow("right t: M and full stop")
            << KeyMode::RightHand << "t" << Keys { 'M', 190 } << true;
        QTest::newRow("right a: left A") << KeyMode::RightHand << "a" << Keys { 'A' } << false;
        QTest::newRow("right a: J, K and Shift")
            << KeyMode::RightHand << "a" << Keys { 'J', 'K', kShift } << false;
    }
    void strokes()
    {
        QFETCH(KeyMode, mode);
        QFETCH(QString, item);
        QFETCH(QList<int>, keys);
        QFETCH(bool, right);
        f->start(mode, QStringList(5, item));
        for (int key : keys)
            f->run.keyDown(key);
        QVERIFY(f->run.running());
        for (int key : keys)
            f->run.keyUp(key);
        QCOMPARE(f->run.rightCount(), right ? 1 : 0);
        QCOMPARE(f->run.doneCount(), right ? 1 : 0);
        // Free practice shows the next item after a right stroke and the same one again after a
        // wrong one, both red after the green first item.
        QCOMPARE(f->run.display().lblAlphColour, colours::Red);
        QVERIFY(!f->run.display().lblAlph.isEmpty());
    }

    void aChordIsJudgedAtItsFirstRelease()
    {
        f->start(KeyMode::LeftHand, kFiveLeft);
        f->down({ 'W', 'E' });
        f->up({ 'E' });
        QCOMPARE(f->run.rightCount(), 1);
        QCOMPARE(f->run.display().lblAlph, QStringLiteral("i  "));
        f->up({ 'W' });
        QCOMPARE(f->run.rightCount(), 1);
        QCOMPARE(f->run.display().lblAlph, QStringLiteral("i  "));
        QCOMPARE(f->run.display().lblAlphColour, colours::Red); // no wrong stroke in between
    }

    void aRepeatingKeyAddsNothing()
    {
        f->start(KeyMode::LeftHand, kFiveLeft);
        f->down({ 'W', 'W', 'W', 'E', 'E' });
        QCOMPARE(f->run.chordKeys().heldCount(), 2);
        f->up({ 'W', 'E' });
        QCOMPARE(f->run.rightCount(), 1);
    }

    void keysOffTheListChangeNothing()
    {
        f->start(KeyMode::LeftHand, kFiveLeft);
        const RunDisplay before = f->run.display();
        f->strike({ kSpace, kControl, 0, 255 });
        QVERIFY(f->run.armed());
        QVERIFY(!f->run.running());
        QCOMPARE(f->run.chordKeys().heldCount(), 0);
        QCOMPARE(f->run.display().keyDown, before.keyDown);
        QCOMPARE(f->run.display().lblAlph, before.lblAlph);
    }

    void keysLightAsTheyGoDownAndUp()
    {
        f->down({ kShift, 'W' });
        QVERIFY(f->run.display().keyDown[51]); // either Shift lights the right Shift picture
        QVERIFY(!f->run.display().keyDown[40]);
        QVERIFY(f->run.display().keyDown[17]);
        QVERIFY(!f->run.running()); // outside a run keys only light and fill the slots
        f->up({ kShift });
        QVERIFY(!f->run.display().keyDown[51]);
        QVERIFY(f->run.display().keyDown[17]);
    }

    void anyKeyStartsAnArmedRun_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << kEnter;
        QTest::newRow("Shift") << kShift;
        QTest::newRow("letter") << int('U');
    }
    void anyKeyStartsAnArmedRun()
    {
        QFETCH(int, key);
        f->start(KeyMode::RightHand, QStringList(5, "a"));
        f->down({ key });
        QVERIFY(f->run.running());
        QVERIFY(f->run.timer1Active());
        QCOMPARE(f->run.display().lblPosWidth, 15);
        // The first key belongs to the first chord: with J and K it types no a.
        f->down({ 'J', 'K' });
        f->up({ 'K' });
        QCOMPARE(f->run.rightCount(), 0);
    }

    void freePractice()
    {
        f->start(KeyMode::LeftHand, kFiveLeft);
        f->strike({ 'W', 'E' }); // starts the clock at 1000 and is right
        QCOMPARE(f->run.display().lblCharCur, QStringLiteral("当前字数: 1"));
        QCOMPARE(f->run.display().lblPosWidth, 12735 / 5);
        f->strike({ 'A' }); // wrong: i again, in red
        QCOMPARE(f->run.display().lblAlph, QStringLiteral("i  "));
        QCOMPARE(f->run.display().lblAlphColour, colours::Red);
        QCOMPARE(f->run.display().lblCharCur, QStringLiteral("当前字数: 1"));
        f->strike({ 'R', 'E' });
        QCOMPARE(f->run.display().lblAlphColour, colours::Green);
        f->strike({ 'S', 'D' });
        f->strike({ 'D', 'F' });
        f->ticks.advance(30000);
        QVERIFY(f->run.running());
        f->strike({ 'C', 'X' });

        const RunDisplay& shown = f->run.display();
        QVERIFY(!f->run.running());
        QVERIFY(!f->run.timer1Active());
        QCOMPARE(shown.lblAlph, QString());
        QCOMPARE(shown.lblCharCur, QStringLiteral("当前字数: 5"));
        QCOMPARE(shown.lblPosWidth, 12735);
        QCOMPARE(shown.lblSpeed, QStringLiteral("当前速度: 10")); // 5 items in half a minute
        QCOMPARE(shown.lblRight, QStringLiteral("正确率")); // free practice shows no accuracy
        QVERIFY(shown.PicShow);
    }

    void timer1ShowsTheSpeed_data()
    {
        QTest::addColumn<int>("rightStrokes");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<QString>("speed");
        QTest::newRow("two in 12 s") << 2 << 12000 << "当前速度: 10";
        QTest::newRow("three in 8 s") << 3 << 8000 << "当前速度: 22.5";
        QTest::newRow("one in 7 s") << 1 << 7000 << "当前速度: 8.57";
        QTest::newRow("no time yet") << 1 << 0 << "当前速度: 0";
    }
    void timer1ShowsTheSpeed()
    {
        QFETCH(int, rightStrokes);
        QFETCH(int, elapsed);
        QFETCH(QString, speed);
        f->start(KeyMode::LeftHand, kFiveLeft);
        const QList<QList<int>> chords { { 'W', 'E' }, { 'R', 'E' }, { 'S', 'D' } };
        for (int i = 0; i < rightStrokes; ++i)
            f->strike(chords[i]);
        f->ticks.advance(elapsed);
        f->run.Timer1Tick();
        QCOMPARE(f->run.display().lblSpeed, speed);
    }

    void fixedSpeed60WithFiveItems()
    {
        f->fixedSpeed(60);
        QCOMPARE(f->run.speed(), 60);
        f->start(KeyMode::LeftHand, kFiveLeft);
        QCOMPARE(f->run.paceCheckDelay(), -1);
        f->down({ 'W', 'E' }); // timing begins at 1000
        QVERIFY(!f->run.timer1Active());
        QCOMPARE(f->run.paceCheckDelay(), 1000);
        f->up({ 'W', 'E' });
        QCOMPARE(f->run.display().lblRight, QStringLiteral("正确率: 100%"));
        QCOMPARE(f->run.display().lblAlph, QString()); // the item stays until the period ends

        f->pass(999);
        QCOMPARE(f->run.doneCount(), 0);
        QCOMPARE(f->run.paceCheckDelay(), 1);
        f->pass(1);
        QCOMPARE(f->run.doneCount(), 1);
        QCOMPARE(f->run.display().lblAlph, QStringLiteral("i  "));
        QCOMPARE(f->run.display().lblCharCur, QStringLiteral("已练字数: 1"));
        QCOMPARE(f->run.display().lblPosWidth, 12735 / 5 - 50);
        QCOMPARE(f->run.display().lblRight, QStringLiteral("正确率: 100%"));
        QCOMPARE(f->run.paceCheckDelay(), 1000);

        for (const char* caption : { "l  ", "y  ", "h  " }) {
            f->pass(1000);
            QCOMPARE(f->run.display().lblAlph, QString::fromUtf8(caption));
        }
        QCOMPARE(f->run.display().lblRight, QStringLiteral("正确率: 25%"));
        // The last item stays a second period.
        f->pass(1000);
        QCOMPARE(f->run.doneCount(), 5);
        QCOMPARE(f->run.display().lblAlph, QStringLiteral("h  "));
        QCOMPARE(f->run.display().lblCharCur, QStringLiteral("已练字数: 5"));
        QCOMPARE(f->run.display().lblPosWidth, 12735 - 50);
        QVERIFY(f->run.running());
        // The sixth period ends the run.
        f->pass(1000);
        QVERIFY(!f->run.running());
        QCOMPARE(f->run.paceCheckDelay(), -1);
        QCOMPARE(f->run.display().lblRight, QStringLiteral("正确率: 20%"));
        QCOMPARE(f->run.display().lblAlph, QString());
        QCOMPARE(f->run.display().lblSpeed, QStringLiteral("当前速度: 0"));
        f->pass(5000);
        QCOMPARE(f->run.doneCount(), 6);
    }

    void fixedSpeedPeriodsCountFromTheCheckThatSawThem()
    {
        f->fixedSpeed(360); // 166.67 ms
        f->start(KeyMode::LeftHand, kFiveLeft);
        f->down({ 'W' });
        QCOMPARE(f->run.paceCheckDelay(), 167);
        f->pass(166);
        QCOMPARE(f->run.doneCount(), 0);
        QCOMPARE(f->run.paceCheckDelay(), 1);
        f->pass(30); // late: the next period runs from here
        QCOMPARE(f->run.doneCount(), 1);
        f->pass(166);
        QCOMPARE(f->run.doneCount(), 1);
        f->pass(1);
        QCOMPARE(f->run.doneCount(), 2);
    }

    void fixedSpeedAccuracy()
    {
        f->fixedSpeed(60);
        f->start(KeyMode::LeftHand, kFiveLeft);
        f->strike({ 'W', 'E' }); // m right
        f->pass(1000);
        f->strike({ 'A' }); // i wrong
        QCOMPARE(f->run.display().lblAlphColour, colours::Yellow);
        QCOMPARE(f->run.display().lblRight, QStringLiteral("正确率: 50%"));
        f->pass(1000);
        QCOMPARE(f->run.doneCount(), 2);
        f->strike({ 'S', 'D' }); // l right: 2 of 3
        QCOMPARE(f->run.display().lblRight, QStringLiteral("正确率: 66.67%"));
        // A further stroke meets the empty caption and turns it yellow.
        f->strike({ 'S', 'D' });
        QCOMPARE(f->run.display().lblAlph, QString());
        QCOMPARE(f->run.display().lblAlphColour, colours::Yellow);
        QCOMPARE(f->run.rightCount(), 2);
    }

    void longRunsStartWithAnEmptyBar()
    {
        f->fixedSpeed(360);
        f->start(KeyMode::LeftHand, QStringList(300, "m"));
        f->down({ 'W' });
        f->pass(167);
        QCOMPARE(f->run.doneCount(), 1);
        QCOMPARE(f->run.display().lblPosWidth, 0); // 12735 / 300 - 50 is below zero
        for (int i = 0; i < 9; ++i)
            f->pass(167);
        QCOMPARE(f->run.display().lblPosWidth, 375); // 12735 * 10 / 300 - 50 = 374.5
    }

    void theEndButton()
    {
        f->run.setCircularAvailable(true);
        f->run.clickCircal(true);
        f->start(KeyMode::LeftHand, kFiveLeft);
        f->strike({ 'W', 'E' });
        f->run.clickEndExe();
        QVERIFY(!f->run.running());
        QVERIFY(!f->run.armed()); // circular practice is off: nothing starts again
        QVERIFY(!f->run.circular());
        QVERIFY(!f->run.display().ChkCircal);
        QVERIFY(f->run.display().PicShow);
        QCOMPARE(f->run.display().lblAlph, QString());
        f->run.clickEndExe();
        QVERIFY(!f->run.display().PicShow);
    }

    void leavingAnArmedRunDisarmsIt()
    {
        f->run.clickShowPos(true);
        f->start(KeyMode::LeftHand, kFiveLeft);
        QVERIFY(f->run.display().ShpPos[0].visible);
        f->run.clickEndExe();
        QVERIFY(!f->run.display().PicShow);
        QVERIFY(!f->run.armed());
        for (const RingMark& ring : f->run.display().ShpPos)
            QVERIFY(!ring.visible);
        f->strike({ 'W', 'E' });
        QVERIFY(!f->run.running());
    }

    void ringsMarkTheKeysOfTheItem_data()
    {
        QTest::addColumn<KeyMode>("mode");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("ab: own a, chord b")
            << KeyMode::BothHands << "ab" << QList<int> { 29, NoKey, 36, 37 };
        QTest::newRow("my: chord m, own y")
            << KeyMode::BothHands << "my" << QList<int> { 17, 18, 21, NoKey };
        QTest::newRow("left m") << KeyMode::LeftHand << "m" << QList<int> { 17, 18, NoKey, NoKey };
        QTest::newRow("left a") << KeyMode::LeftHand << "a" << QList<int> { 29, NoKey, NoKey, NoKey };
        QTest::newRow("right a") << KeyMode::RightHand << "a" << QList<int> { NoKey, NoKey, 35, 36 };
        QTest::newRow("right y") << KeyMode::RightHand << "y" << QList<int> { NoKey, NoKey, 21, NoKey };
    }
    void ringsMarkTheKeysOfTheItem()
    {
        QFETCH(KeyMode, mode);
        QFETCH(QString, item);
        QFETCH(QList<int>, shown);
        f->run.clickShowPos(true);
        f->start(mode, QStringList(5, item));
        for (int slot = 0; slot < 4; ++slot) {
            QCOMPARE(f->run.shownKeys()[slot], shown[slot]);
            const RingMark& ring = f->run.display().ShpPos[slot];
            QCOMPARE(ring.visible, shown[slot] != NoKey);
            if (ring.visible)
                QCOMPARE(ring.keyIndex, shown[slot]);
        }
    }

    void withoutPositionsTheRingsStayHidden()
    {
        f->start(KeyMode::LeftHand, kFiveLeft);
        for (const RingMark& ring : f->run.display().ShpPos)
            QVERIFY(!ring.visible);
    }

    void theDemonstrationPressesTheKeys()
    {
        f->fixedSpeed(60);
        f->run.setPracticeItems(KeyMode::BothHands, { "ab", "my", "ab", "my", "ab" });
        f->run.clickShow();
        QVERIFY(f->run.running()); // at once, no key needed
        QVERIFY(f->run.display().ChkShowPos);
        const auto& down = f->run.display().keyDown;
        auto pressed = [&down] {
            QList<int> keys;
            for (int i = 0; i < kKeyCount; ++i) {
                if (down[i])
                    keys << i;
            }
            return keys;
        };
        QCOMPARE(pressed(), (QList<int> { 29, 36, 37 }));
        f->pass(1000);
        QCOMPARE(pressed(), (QList<int> { 17, 18, 21 }));
        for (int i = 0; i < 5; ++i)
            f->pass(1000);
        QVERIFY(!f->run.running());
        QCOMPARE(pressed(), QList<int>());
        for (const RingMark& ring : f->run.display().ShpPos)
            QVERIFY(!ring.visible);
    }

    void circularFreePracticeWaitsForItsFirstKey()
    {
        int deals = 0;
        f->run.setDealItems([&deals] { ++deals; });
        f->run.setCircularAvailable(true);
        f->run.clickCircal(true);
        f->start(KeyMode::LeftHand, kFiveLeft);
        for (const QList<int>& chord : QList<QList<int>> {
                 { 'W', 'E' }, { 'R', 'E' }, { 'S', 'D' }, { 'D', 'F' }, { 'C', 'X' } })
            f->strike(chord);
        QCOMPARE(deals, 1);
        QVERIFY(f->run.armed());
        QVERIFY(!f->run.running());
        // The finished run's count and full bar stay until the first key.
        QCOMPARE(f->run.display().lblCharCur, QStringLiteral("当前字数: 5"));
        QCOMPARE(f->run.display().lblPosWidth, 12735);
        QCOMPARE(f->run.display().lblAlph, QStringLiteral("m  "));
        f->strike({ 'W', 'E' });
        QVERIFY(f->run.running());
        QCOMPARE(f->run.display().lblCharCur, QStringLiteral("当前字数: 1"));
    }

    void circularFixedSpeedStartsWithResetLabels()
    {
        f->run.setCircularAvailable(true);
        f->run.clickCircal(true);
        f->fixedSpeed(60);
        f->start(KeyMode::LeftHand, kFiveLeft);
        f->down({ 'W' });
        for (int i = 0; i < 6; ++i)
            f->pass(1000);
        QVERIFY(f->run.armed());
        QVERIFY(!f->run.running());
        QCOMPARE(f->run.display().lblCharCur, QStringLiteral("当前字数: 0"));
        QCOMPARE(f->run.display().lblRight, QStringLiteral("正确率"));
        QCOMPARE(f->run.display().lblPosWidth, 30);
    }

    // Each demonstration starts the next from the one that ends: the restarts must return,
    // not nest, however long it runs.
    void circularDemonstrationsDoNotNest()
    {
        QList<quintptr> depths;
        f->run.setDealItems([&depths] {
            int marker = 0;
            depths << reinterpret_cast<quintptr>(&marker);
        });
        f->run.setCircularAvailable(true);
        f->run.clickCircal(true);
        f->fixedSpeed(360);
        f->run.setPracticeItems(KeyMode::LeftHand, kFiveLeft);
        f->run.clickShow();
        for (int i = 0; i < 6 * 200; ++i)
            f->pass(167);
        QCOMPARE(depths.size(), 200);
        QVERIFY(f->run.running());
        QCOMPARE(depths.count(depths.first()), depths.size()); // the same stack depth every time
    }

    void circularPracticeNeedsItemsToDealAgain()
    {
        f->run.setCircularAvailable(true);
        f->run.clickCircal(true);
        QVERIFY(f->run.circular());
        f->run.setCircularAvailable(false);
        QVERIFY(!f->run.circular());
        QVERIFY(!f->run.display().ChkCircalEnabled);
        QVERIFY(f->run.display().ChkCircal); // the tick stays, the option is off
        // Enabled again, the box says what it shows.
        f->run.setCircularAvailable(true);
        QVERIFY(f->run.circular());
        f->run.clickCircal(false);
        f->run.setCircularAvailable(false);
        f->run.setCircularAvailable(true);
        QVERIFY(!f->run.circular());
    }

    void rightStrokesAreSpoken_data()
    {
        QTest::addColumn<KeyMode>("mode");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("spoken");
        QTest::newRow("both hands") << KeyMode::BothHands << "ab" << QList<int> { 'A', 'K', 'L' }
                                    << QStringList { "La", "Rb" };
        QTest::newRow("left hand")
            << KeyMode::LeftHand << "m" << QList<int> { 'W', 'E' } << QStringList { "Lm" };
        QTest::newRow("right hand")
            << KeyMode::RightHand << "a" << QList<int> { 'J', 'K' } << QStringList { "Ra" };
        QTest::newRow("wrong stroke")
            << KeyMode::RightHand << "a" << QList<int> { 'J' } << QStringList {};
    }
    void rightStrokesAreSpoken()
    {
        QFETCH(KeyMode, mode);
        QFETCH(QString, item);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, spoken);
        f->run.clickVoice(true);
        f->start(mode, QStringList(5, item));
        for (int key : keys)
            f->run.keyDown(key);
        for (int key : keys)
            f->run.keyUp(key);
        QCOMPARE(f->speaker.spoken, spoken);
    }

    void voiceOffOrNoSpeakerIsSilent()
    {
        f->start(KeyMode::LeftHand, kFiveLeft);
        f->strike({ 'W', 'E' });
        QCOMPARE(f->speaker.spoken, QStringList());
        f->run.setLetterSpeaker(nullptr);
        f->run.clickVoice(true);
        f->strike({ 'R', 'E' });
        QCOMPARE(f->run.rightCount(), 2);
    }

    void theEleventhKeyIsReportedOnce()
    {
        f->start(KeyMode::LeftHand, kFiveLeft);
        f->down({ '1', '2', '3', '4', '5', 'Q', 'W', 'E', 'R', 'T' });
        QVERIFY(f->listener.messages.isEmpty());
        f->down({ 'Y' });
        QCOMPARE(f->listener.messages,
            QStringList { "程序出现异常,你是否按下了很多键位? 你可能要得重程序才能正常运行!" });
        f->down({ 'Y', 'U', 'I' });
        QCOMPARE(f->listener.messages.size(), 1);
        QVERIFY(f->run.display().keyDown[23]); // I still lights
    }

    void speedOptions()
    {
        const RunDisplay& shown = f->run.display();
        QCOMPARE(shown.OptSpeed, 0);
        QVERIFY(!shown.cmbSpeedEnabled);
        QVERIFY(!shown.cmdShowEnabled);
        f->run.clickOptSpeed(1);
        QCOMPARE(f->run.speed(), 20);
        QCOMPARE(shown.OptSpeedColour, (std::array { colours::Black, colours::Red }));
        QVERIFY(shown.cmbSpeedEnabled);
        QCOMPARE(shown.cmbSpeedIndex, 0);
        QVERIFY(shown.cmdShowEnabled);
        f->run.clickSpeedEntry(17);
        QCOMPARE(f->run.speed(), 360);
        f->run.clickOptSpeed(0);
        QCOMPARE(f->run.speed(), 0);
        QCOMPARE(shown.OptSpeedColour, (std::array { colours::Red, colours::Black }));
        QVERIFY(!shown.cmbSpeedEnabled);
        QVERIFY(!shown.cmdShowEnabled);
        QCOMPARE(PracticeRun::speedEntries().size(), 18);
        QCOMPARE(PracticeRun::speedEntries().first(), QStringLiteral("20"));
        QCOMPARE(PracticeRun::speedEntries().last(), QStringLiteral("360"));
    }

private:
    std::unique_ptr<RunFixture> f;
};

QTEST_GUILESS_MAIN(TestPracticeRun)
#include "tst_practicerun.moc"
