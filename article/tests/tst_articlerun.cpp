// SPDX-License-Identifier: GPL-3.0-or-later
// The article run: chords into input codes, advancing through the pieces, the colours and texts
// of the two boxes, the end of the source text and the speed.
#include "article/logic/articlerun.h"
#include "article/testing/chordstrokes.h"
#include "platform/testing/scriptedtime.h"
#include "platform/virtualkeys.h"
#include "record/reader.h"
#include "record/recorder.h"
#include "record/testing/recordfolder.h"
#include "record/testing/recordquery.h"
#include "recordinglistener.h"
#include "tables.h"

#include <QTest>

namespace colours = platform::colours;
using namespace article;
using codetables::CodeTable;
namespace vk = platform::vk;

namespace {

// Virtual keys named by their capitals: W+E and J+K are the chords that type m and a (see
// leftHandLetterFirst).
constexpr int W = 'W', E = 'E', J = 'J', K = 'K', L = 'L', A = 'A', H = 'H';

// Wires a run to its own table, manual tick counter and recording listener. The members are
// declared table, ticks, view, run, so the table and ticks exist before run is built from them.
struct Fixture {
    explicit Fixture(CodeTable codeTable, CodeKind kind = CodeKind::Shuangpin)
        : table(std::move(codeTable))
        , run(table, ticks)
    {
        run.setListener(&view);
        run.setCodeKind(kind);
    }
    void load(const QString& text, const QString& name = {}) { run.setSourceText(text, name); }
    void start()
    {
        // The check makes sure no run is active first, because clickStart also stops an active
        // run.
        QCOMPARE(run.display().lblStart, QStringLiteral("开始"));
        run.clickStart();
    }
    void down(const QList<int>& keys)
    {
        for (int key : keys)
            run.keyDown(key);
    }
    void up(const QList<int>& keys)
    {
        for (int key : keys)
            run.keyUp(key);
    }
    // Presses every key and then releases them in the same order, so one strike is one whole
    // chord, judged at the releases.
    void strike(const QList<int>& keys)
    {
        down(keys);
        up(keys);
    }
    // Strikes the keys chordKeys gives for the code: the first letter with the left hand, the
    // second with the right.
    void type(const QString& code) { strike(chordKeys(code)); }
    QString lblInp() const { return run.display().lblInp; }

    CodeTable table;
    // Time starts at 1000 and moves only when a test calls advance, so every measured interval is
    // exact.
    platform::testing::ManualTickCounter ticks { 1000 };
    RecordingListener view;
    ArticleRun run;
};

CodeTable maTable()
{
    // 妈 has the code ma, 马 has m and 中 has vs, so the first hint for 妈 reads |ma|.
    return shuangpinTable({ { "|ma|", "妈" }, { "|m|", "马" }, { "|vs|", "中" } });
}

} // namespace

class TestArticleRun : public QObject {
    Q_OBJECT
private slots:
    void startsWithNothingToPractise_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("no article") << QString();
        // Text in which no character has a code leaves nothing to practise, just like no text.
        QTest::newRow("no character with a code") << QStringLiteral("abc，。");
    }
    void startsWithNothingToPractise()
    {
        QFETCH(QString, source);
        Fixture f(maTable());
        f.load(source);
        f.start();
        // The start gives only the NoPracticeText message and leaves the window as it was: idle,
        // both controls enabled, every character black.
        QCOMPARE(f.view.messages, QStringList { NoPracticeText.toString() });
        QVERIFY(!f.run.runActive());
        QCOMPARE(f.run.display().lblStart, QStringLiteral("开始"));
        QVERIFY(f.run.display().mFileEnabled && f.run.display().OptSelCodeEnabled);
        QCOMPARE(f.view.colourMap(), QString(source.size(), u'k'));
    }

    // W+E types m with the left hand, J+K a with the right: the left hand's letter comes first.
    void leftHandLetterFirst()
    {
        Fixture f(shuangpinTable({ { "|am|", "妈" } }));
        f.load(QStringLiteral("妈"));
        f.start();
        // J and K go down before W and E, yet the code reads ma: the letters are ordered by hand,
        // not by time.
        f.strike({ J, K, W, E });
        QCOMPARE(f.run.inputCode(), QStringLiteral("ma"));
        QCOMPARE(f.lblInp(), QStringLiteral("ma"));
    }

    void aLetterAloneIsDroppedTwoStay()
    {
        Fixture f(shuangpinTable({ { "|max|", "妈" } }));
        f.load(QStringLiteral("妈"));
        f.start();
        // A alone types the single letter a, which is dropped, so the input stays empty.
        f.strike({ A }); // a
        QCOMPARE(f.run.inputCode(), QString());
        QCOMPARE(f.lblInp(), QString());
        f.type(QStringLiteral("ma"));
        QCOMPARE(f.lblInp(), QStringLiteral("ma"));
        // x after ma makes max, the whole code: the piece is typed, the input empties, and since
        // the text has one character the run ends.
        f.type(QStringLiteral("x"));
        QCOMPARE(f.run.inputCode(), QString()); // "max" typed the piece
        QVERIFY(!f.run.runActive());
        QCOMPARE(f.run.typedCount(), 1);
    }

    void inputLabelFollowsChkInp()
    {
        Fixture f(shuangpinTable({ { "|mab|", "妈" } }));
        f.load(QStringLiteral("妈"));
        f.start();
        // With ChkInp off, lblInp hides the code while the run still keeps it.
        f.run.clickChkInp(false);
        f.type(QStringLiteral("ma"));
        QCOMPARE(f.run.inputCode(), QStringLiteral("ma"));
        QCOMPARE(f.lblInp(), QString());
        f.run.inputBoxKeyDown(vk::Backspace); // shown whatever ChkInp says
        QCOMPARE(f.lblInp(), QStringLiteral("m"));
    }

    void keysBeforeTheStartAreNotJudged()
    {
        Fixture f(maTable());
        f.load(QStringLiteral("妈"));
        // Before the start the chord keeps the held keys, but no letter reaches the code; the
        // start then empties the chord of both hands' keys.
        f.strike({ W, E, J, K });
        QCOMPARE(f.run.inputCode(), QString());
        QCOMPARE(f.run.chord().leftKeys(), (std::array<int, 2> { W, E }));
        f.start();
        QCOMPARE(f.run.chord().leftKeys(), (std::array<int, 2> {}));
        QCOMPARE(f.run.chord().rightKeys(), (std::array<int, 3> {}));
    }

    // The clock starts at the first counted key-down, not at the click nor with Space alone.
    void theClockStartsAtTheFirstKey()
    {
        Fixture f(maTable());
        f.load(QStringLiteral("妈马"));
        f.start();
        // lblSpeed stays empty after the start until a stroke is counted.
        QCOMPARE(f.run.display().lblSpeed, QString());
        // Five seconds pass before any key, then a lone Space is struck; neither starts the clock.
        f.ticks.advance(5000);
        f.strike({ vk::Space });
        QVERIFY(!f.run.timing());
        QCOMPARE(f.run.display().lblSpeed, QString());
        f.down({ W, E });
        QVERIFY(f.run.timing());
        f.down({ J, K });
        // The chord lasts 30 s from its first key-down: 1 character in 30000 ms is 2 per minute.
        f.ticks.advance(30000);
        f.up({ W, E, J, K });
        QCOMPARE(f.run.typedCount(), 1);
        QCOMPARE(f.run.display().lblSpeed, QStringLiteral("2"));
    }

    void speedText_data()
    {
        QTest::addColumn<int>("typed");
        QTest::addColumn<quint32>("milliseconds");
        QTest::addColumn<QString>("text");
        // The speed is characters per minute, typed × 60000 / milliseconds: 3 in 7000 ms is
        // 25.714…, shown as 25.71; 5 in 24000 ms is 12.5, trailing zero dropped.
        QTest::newRow("whole") << 40 << 60000u << "40";
        QTest::newRow("two decimals") << 3 << 7000u << "25.71";
        QTest::newRow("one decimal") << 5 << 24000u << "12.5";
        // 1 in 480000 ms is exactly 0.125 and rounds to the even 0.12; 1 in 160000 ms is 0.375 and
        // rounds to the even 0.38.
        QTest::newRow("half to even, down") << 1 << 480000u << "0.12";
        QTest::newRow("half to even, up") << 1 << 160000u << "0.38";
        QTest::newRow("none typed") << 0 << 1000u << "0";
        QTest::newRow("beyond 16 bits") << 40000 << 60000u << "40000";
        // 17 in 7 ms is 145714.2857…; the row expects seven significant digits, 145714.3, as a
        // single-precision value holds.
        QTest::newRow("single precision") << 17 << 7u << "145714.3";
    }
    void speedText()
    {
        QFETCH(int, typed);
        QFETCH(quint32, milliseconds);
        QFETCH(QString, text);
        QCOMPARE(article::speedText(typed, milliseconds), text);
    }

    void englishShiftAndSpace()
    {
        Fixture f(englishTable(), CodeKind::English);
        f.load(QStringLiteral("Hello world."));
        f.start();
        // With ChkRemind on, the hint of the current piece appears: |H|.
        f.run.clickChkRemind(true);
        QCOMPARE(f.run.display().lblRemind, QStringLiteral("|H|"));
        // H without Shift types h, which is not the code H, so the piece stays H.
        f.strike({ H }); // h without Shift
        QCOMPARE(f.run.pieceText(), QStringLiteral("H"));
        // With Shift held, H types the capital and the run moves on to el.
        f.run.keyDown(vk::Shift);
        f.strike({ H });
        f.run.keyUp(vk::Shift);
        QCOMPARE(f.run.display().lblRemind, QStringLiteral("|el|"));
        f.type(QStringLiteral("el"));
        // The hint |lo | ends in a space: this piece needs Space struck with its letters.
        QCOMPARE(f.run.display().lblRemind, QStringLiteral("|lo |"));
        f.type(QStringLiteral("lo")); // without Space: two letters that stay
        QCOMPARE(f.run.inputCode(), QStringLiteral("lo"));
        // Escape empties the input so that lo can be struck again, this time with Space in the
        // same chord.
        f.run.inputBoxKeyDown(vk::Escape);
        f.strike(chordKeys(QStringLiteral("lo")) << vk::Space);
        f.type(QStringLiteral("wo"));
        f.type(QStringLiteral("rl"));
        // The last piece, d., is one code: D with the full-stop key in one chord.
        QCOMPARE(f.run.pieceText(), QStringLiteral("d."));
        f.strike({ 'D', vk::FullStop });
        QVERIFY(!f.run.runActive());
        // All twelve characters, space and full stop included, count as typed and turn blue.
        QCOMPARE(f.run.typedCount(), 12);
        QCOMPARE(f.view.colourMap(), QString(12, u'b'));
    }

    // Backspace shortens the input code at its key-down; the key-up judges the chord as usual.
    void backspaceThenCompletionAtTheKeyUp()
    {
        Fixture f(shuangpinTable({ { "|m|", "马" } }));
        f.load(QStringLiteral("马"));
        f.start();
        // mq is off the code m, and the run stays active.
        f.type(QStringLiteral("mq"));
        QCOMPARE(f.lblInp(), QStringLiteral("mq"));
        // Backspace goes to both handlers, as in the window: keyDown to the chord, inputBoxKeyDown
        // to the code, which loses q.
        f.run.keyDown(vk::Backspace);
        f.run.inputBoxKeyDown(vk::Backspace);
        QCOMPARE(f.lblInp(), QStringLiteral("m"));
        QVERIFY(f.run.runActive());
        // The key-up judges the chord; the code is now the whole m, so the piece is typed and the
        // one-character run ends.
        f.run.keyUp(vk::Backspace);
        QVERIFY(!f.run.runActive());
        QCOMPARE(f.run.typedCount(), 1);
    }

    void backspaceOnNothing()
    {
        Fixture f(maTable());
        // Backspace on an empty code, with no run started, leaves the code and lblInp empty.
        f.run.inputBoxKeyDown(vk::Backspace);
        QCOMPARE(f.run.inputCode(), QString());
        QCOMPARE(f.lblInp(), QString());
    }

    void enterOrEscapeEmptiesTheChord_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << vk::Enter;
        QTest::newRow("Esc") << vk::Escape;
    }
    void enterOrEscapeEmptiesTheChord()
    {
        QFETCH(int, key);
        Fixture f(shuangpinTable({ { "|mab|", "妈" } }));
        f.load(QStringLiteral("妈"));
        f.start();
        f.type(QStringLiteral("ma"));
        // W, E and J are held partway through a chord when Enter or Esc arrives.
        f.down({ W, E, J });
        f.run.keyDown(key);
        f.run.inputBoxKeyDown(key);
        // The key empties the chord of its held keys and also clears the code and lblInp.
        QCOMPARE(f.run.chord().heldCount(), 0);
        QCOMPARE(f.run.chord().leftKeys(), (std::array<int, 2> {}));
        QCOMPARE(f.run.inputCode(), QString());
        QCOMPARE(f.lblInp(), QString());
    }

    void theEndOfTheSourceText()
    {
        Fixture f(maTable());
        // 妈, a full-width comma, CR LF and 马: five positions, with CR LF counting two.
        f.load(QStringLiteral("妈，\r\n马"));
        f.start();
        f.run.clickChkRemind(true);
        f.type(QStringLiteral("ma"));
        // The comma and the line end have no code, so typing 妈 also passes them and the input box
        // shows everything up to 马.
        QCOMPARE(f.view.typed, QStringLiteral("妈，\r\n"));
        // The clock started at the first key-down; 1.5 s later the last chord ends, and 2
        // characters in 1500 ms is 80 per minute.
        f.ticks.advance(1500);
        f.type(QStringLiteral("m"));
        QCOMPARE(f.view.typed, f.view.source);
        // At the end every character is blue, the whole source is selected, the input box holds
        // the source, and the last hint stays shown.
        QCOMPARE(f.view.colourMap(), QStringLiteral("bbbbb"));
        QCOMPARE(f.view.selLength, 5);
        QVERIFY(!f.run.runActive() && !f.run.timing());
        const WordDisplay& shown = f.run.display();
        QCOMPARE(shown.lblStart, QStringLiteral("开始"));
        QVERIFY(shown.mFileEnabled && shown.OptSelCodeEnabled);
        QCOMPARE(shown.lblSpeed, QStringLiteral("80"));
        QCOMPARE(shown.lblRemind, QStringLiteral("|m|"));
        QCOMPARE(f.run.typedCount(), 2);
    }

    void aStopKeepsEverythingOnShow()
    {
        Fixture f(maTable());
        f.load(QStringLiteral("妈马中"));
        f.start();
        // During a run the code-kind options and the file menu are disabled.
        QVERIFY(!f.run.display().OptSelCodeEnabled && !f.run.display().mFileEnabled);
        f.run.clickChkRemind(true);
        f.type(QStringLiteral("ma"));
        f.ticks.advance(2000);
        // mz is wrong for 马 and is still in the input when the stop comes.
        f.type(QStringLiteral("mz"));
        const WordDisplay before = f.run.display();
        const QString colours = f.view.colourMap();
        // Clicking Start during a run stops it, leaving the hint, input, speed and colours as they
        // were.
        f.run.clickStart();
        QVERIFY(!f.run.runActive());
        const WordDisplay& after = f.run.display();
        QCOMPARE(after.lblStart, QStringLiteral("开始"));
        QCOMPARE(after.lblRemind, before.lblRemind);
        QCOMPARE(after.lblInp, QStringLiteral("mz"));
        QCOMPARE(after.lblSpeed, before.lblSpeed);
        QCOMPARE(f.view.colourMap(), colours);
        QCOMPARE(f.view.typed, QStringLiteral("妈"));
        QVERIFY(after.mFileEnabled && after.OptSelCodeEnabled);

        // A new start: all black, hint and input empty, from the first piece again.
        f.start();
        // The new run blackens the text and turns 妈, its first target, blue.
        QCOMPARE(f.view.colourMap(), QStringLiteral("bkk"));
        QCOMPARE(f.run.display().lblRemind, QStringLiteral("|ma|"));
        QCOMPARE(f.run.display().lblInp, QString());
        QCOMPARE(f.run.display().lblSpeed, QString());
    }

    // Shuangpin: each character turns blue as it becomes the target. Five-stroke: everything
    // before the piece blue, the piece red, the rest black.
    void colours_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("maps");
        QTest::newRow("shuangpin")
            << int(CodeKind::Shuangpin) << QStringList { "bkkkk", "bkbkk", "bkbkb" };
        QTest::newRow("five-stroke")
            << int(CodeKind::FiveStroke) << QStringList { "rkkkk", "bbrkk", "bbbbr" };
    }
    void colours()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, maps);
        const auto codeKind = CodeKind(kind);
        Fixture f(codeKind == CodeKind::Shuangpin
                ? shuangpinTable({ { "|k|", "中" }, { "|l|", "国" }, { "|w|", "人" } })
                : fiveStrokeTable({ { "|k|", "中" }, { "|l|", "国" }, { "|w|", "人" } }),
            codeKind);
        // x and y have no code, so each is passed over with the piece before it: after k, the
        // input box holds 中x.
        f.load(QStringLiteral("中x国y人"));
        f.start();
        // Shuangpin turns each target blue and leaves the gaps black; five-stroke turns the target
        // red and everything before it blue, gaps included.
        QCOMPARE(f.view.colourMap(), maps[0]);
        QCOMPARE(f.view.typed, QString());
        f.type(QStringLiteral("k"));
        QCOMPARE(f.view.colourMap(), maps[1]);
        QCOMPARE(f.view.typed, QStringLiteral("中x"));
        f.type(QStringLiteral("l"));
        QCOMPARE(f.view.colourMap(), maps[2]);
        QCOMPARE(f.view.typed, QStringLiteral("中x国y"));
        QCOMPARE(f.run.typedCount(), 2);
    }

    void theFiveStrokeSpaceRuleInARun()
    {
        // The field |ab|abcd| gives the character two codes: ab counts only when struck with
        // Space, while abcd counts on its own.
        Fixture f(fiveStrokeTable({ { "|ab|abcd|", "中" } }), CodeKind::FiveStroke);
        f.load(QStringLiteral("中中"));
        f.start();
        f.type(QStringLiteral("ab"));
        QCOMPARE(f.run.typedCount(), 0);
        f.run.inputBoxKeyDown(vk::Escape);
        f.strike(chordKeys(QStringLiteral("ab")) << vk::Space);
        QCOMPARE(f.run.typedCount(), 1);
        f.type(QStringLiteral("ab"));
        f.type(QStringLiteral("cd"));
        QCOMPARE(f.run.typedCount(), 2);
    }

    void ticksInTheHintLabel()
    {
        Fixture f(maTable());
        f.load(QStringLiteral("妈马"));
        f.start();
        // With ChkRemind off, the hint label stays empty after the start.
        QCOMPARE(f.run.display().lblRemind, QString());
        f.run.clickChkRemind(true);
        QCOMPARE(f.run.display().lblRemind, QStringLiteral("|ma|"));
        f.run.clickChkRemind(false);
        f.type(QStringLiteral("ma"));
        // Turning ChkRemind off keeps the hint last shown: after ma it still reads |ma|, not |m|.
        QCOMPARE(f.run.display().lblRemind, QStringLiteral("|ma|"));
        QCOMPARE(f.view.inputFocused, 3); // the start and both clicks
    }

    void heldKeysRepeatWithoutCounting()
    {
        Fixture f(shuangpinTable({ { "|mab|", "妈" } }));
        f.load(QStringLiteral("妈"));
        f.start();
        // W repeats while held but counts once, so W, E and J make three held keys.
        f.down({ W, W, W, E, J });
        QCOMPARE(f.run.chord().heldCount(), 3);
        // Once J is up the chord is taken: K pressed after that is ignored, and W+E with J give
        // mj.
        f.up({ J });
        f.down({ K }); // the chord is taken: ignored
        f.up({ W, E, K });
        QCOMPARE(f.run.inputCode(), QStringLiteral("mj"));
        QCOMPARE(f.run.chord().heldCount(), 0);
    }

    // A held Space repeats; counting every repeat would hold the chord up after its release and
    // stop all input.
    void aHeldSpaceCountsOnce()
    {
        Fixture f(shuangpinTable({ { "|mab|", "妈" } }));
        f.load(QStringLiteral("妈"));
        f.start();
        // W, E and four Space repeats make three held keys, not six.
        f.down({ W, E, vk::Space, vk::Space, vk::Space, vk::Space });
        QCOMPARE(f.run.chord().heldCount(), 3);
        f.up({ vk::Space, W, E });
        QCOMPARE(f.run.chord().heldCount(), 0);
        // With all keys up the chord is no longer taken, so the ab that follows is read.
        QVERIFY(!f.run.chord().chordTaken());
        f.type(QStringLiteral("ab"));
        QCOMPARE(f.run.inputCode(), QStringLiteral("ab"));
    }

    // Space struck first in a chord, with a key that was the first of the chord before.
    void spaceFirstKeepsEveryKeyOfTheChord()
    {
        Fixture f(shuangpinTable({ { "|ma|", "妈" } }));
        f.load(QStringLiteral("妈"));
        f.start();
        // J+K types a alone, which is dropped; J was the first key of that chord.
        f.strike({ J, K }); // a: dropped
        // Space leads this chord, yet W+E+J+K still type ma and the piece counts.
        f.down({ vk::Space, W, E, J, K });
        f.up({ vk::Space, W, E, J, K });
        QCOMPARE(f.run.typedCount(), 1);
    }

    void theEleventhKeyBringsTheMessage()
    {
        Fixture f(maTable());
        f.load(QStringLiteral("妈"));
        f.start();
        // Ten is the most keys a chord holds; the eleventh, A, brings TooManyKeysMessage, and only
        // once.
        const QList<int> ten { 'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P' };
        f.down(ten);
        QCOMPARE(f.run.chord().heldCount(), 10);
        QCOMPARE(f.view.messages, QStringList());
        f.down({ 'A', 'S' });
        QCOMPARE(f.view.messages, QStringList { chords::TooManyKeysMessage.toString() });
        // The keys were let go while the message had the keyboard: they count as up, their
        // late key-ups judge nothing, and S, struck after it closed, begins the next chord.
        QCOMPARE(f.run.chord().heldCount(), 1);
        // Key-ups of keys already counted as up change nothing; S, held since the message closed,
        // stays counted until its own release.
        f.up(ten);
        f.up({ 'A' });
        QCOMPARE(f.run.chord().heldCount(), 1);
        f.up({ 'S' });
        QCOMPARE(f.run.chord().heldCount(), 0);
        QCOMPARE(f.view.messages.size(), 1);
    }

    // A stroke colours the piece just typed, the gap after it and the next piece, and adds the
    // text passed to the input box: as little deep in a long article as at its start. A new start
    // blackens what the last run coloured, not the whole article.
    void aStrokeTouchesOnlyWhatItChanges_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<qsizetype>("mostPerStroke"); // characters coloured by one stroke
        QTest::newRow("shuangpin") << int(CodeKind::Shuangpin) << qsizetype(1);
        // The typed piece and the gap after it blue, the next piece red.
        QTest::newRow("five-stroke") << int(CodeKind::FiveStroke) << qsizetype(3);
    }
    void aStrokeTouchesOnlyWhatItChanges()
    {
        QFETCH(int, kind);
        QFETCH(qsizetype, mostPerStroke);
        const auto codeKind = CodeKind(kind);
        const Entries entries { { "|k|", "中" }, { "|l|", "国" } };
        Fixture f(
            codeKind == CodeKind::Shuangpin ? shuangpinTable(entries) : fiveStrokeTable(entries),
            codeKind);
        // 100000 codeless x's come first, so the first piece, 中, ends at 100001; the pieces then
        // alternate 中 and 国, each followed by a comma.
        constexpr int Pieces = 200;
        const QString tail(300000, u'y'); // never reached, so never coloured
        const QString source
            = QString(100000, u'x') + QStringLiteral("中,国,").repeated(Pieces / 2) + tail;
        f.load(source);
        f.start();
        QCOMPARE(f.run.pieceEnd(), 100001);
        const int typedSets = f.view.typedSets;
        for (int piece = 1; piece < Pieces; ++piece) {
            const qsizetype coloured = f.view.colouredCount;
            // Odd pieces are 中, typed with k, and even ones 国, typed with l; one stroke may colour
            // at most mostPerStroke characters.
            f.type(piece % 2 ? QStringLiteral("k") : QStringLiteral("l"));
            QVERIFY(f.view.colouredCount - coloured <= mostPerStroke);
            // The input box holds the source up to the current piece; appends alone get it there,
            // since typedSets does not change after the start.
            QCOMPARE(f.view.typed.size(), f.run.pieceEnd() - 1);
        }
        QCOMPARE(f.view.typedSets, typedSets);
        QCOMPARE(f.view.typed, source.first(f.run.pieceEnd() - 1));

        f.run.clickStart(); // stop
        const qsizetype beforeStart = f.view.colouredCount;
        f.start();
        // What the last run coloured goes black, and the new start colours its first piece (in
        // five-stroke, with all before it): the tail is never touched.
        QVERIFY(
            f.view.colouredCount - beforeStart <= source.size() - tail.size() + f.run.pieceEnd());
        // Black throughout, but for the first piece (and, in five-stroke, all before it).
        const QString map = f.view.colourMap();
        // In shuangpin only the first piece is blue; in five-stroke everything up to pieceEnd is
        // coloured.
        QCOMPARE(map.count(u'k'),
            source.size() - (codeKind == CodeKind::Shuangpin ? 1 : f.run.pieceEnd()));
    }

    // Positions and counts past the 16 bits of the original design.
    void aLongArticle()
    {
        Fixture f(maTable());
        // 40000 codeless x's put 妈 at position 40000, past the largest signed 16-bit value.
        const QString source = QString(40000, u'x') + QStringLiteral("妈马");
        f.load(source);
        f.start();
        QVERIFY(f.run.runActive());
        QCOMPARE(f.run.pieceEnd(), 40001);
        QCOMPARE(f.view.colours[40000], colours::Blue);
        f.type(QStringLiteral("ma"));
        QCOMPARE(f.view.typed.size(), 40001);
        f.type(QStringLiteral("m"));
        QVERIFY(!f.run.runActive());
        QCOMPARE(f.view.typed, source);
    }

    // Each judged chord goes to the practice record; the run ends there when the text does.
    void chordsGoToThePracticeRecord()
    {
        record::testing::RecordFolder folder;
        Fixture f(maTable());
        // The recorder reads the same tick counter as the run, so their times agree.
        record::RunRecorder recorder(&folder.newSession(), f.ticks);
        f.run.setRecorder(&recorder);
        f.run.setScheme(codetables::ShuangpinScheme::Xiaohe);
        f.load(QStringLiteral("妈中"), QStringLiteral("论语.txt"));
        f.start();
        // 900 ms pass before the first key, and that time is recorded as the first stroke's wait,
        // not as a reaction.
        f.ticks.advance(900);
        // mx is wrong for 妈; Escape clears it before ma is struck.
        f.type(QStringLiteral("mx"));
        f.run.inputBoxKeyDown(vk::Escape);
        f.ticks.advance(600);
        f.type(QStringLiteral("ma"));
        f.ticks.advance(500);
        // 中 comes 500 ms after ma, so its atMs, counted from the first stroke, is 600 + 500 =
        // 1100.
        f.type(QStringLiteral("vs"));
        QVERIFY(!f.run.runActive());
        folder.session->waitForWrites();

        record::RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        const QList<record::RunRow> runs = reader.runs(0);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].window, record::Window::Article);
        QCOMPARE(record::storedText(runs[0].codeKind), QStringLiteral("shuangpin"));
        // The Xiaohe scheme is stored under the name flypy.
        QCOMPARE(record::storedText(runs[0].scheme), QStringLiteral("flypy"));
        QCOMPARE(runs[0].source, QStringLiteral("论语.txt"));
        QCOMPARE(runs[0].itemCount, 2);
        QCOMPARE(runs[0].items, 2);
        QVERIFY(runs[0].finished);
        const QList<record::ReadStroke> strokes = reader.strokes(runs[0].id);
        QCOMPARE(strokes.size(), 3);
        QCOMPARE(strokes[0].expected, QStringLiteral("妈 |ma|"));
        QCOMPARE(strokes[0].typed, QStringLiteral("mx"));
        QVERIFY(!strokes[0].right);
        QCOMPARE(strokes[0].reactionMs, -1); // from the start to the first key: a wait
        QCOMPARE(strokes[0].waitMs, 900);
        // mx is W+E for m and the right hand's I+L chord for x.
        QCOMPARE(strokes[0].keys, QStringLiteral("W+E+I+L"));
        QCOMPARE(strokes[1].typed, QStringLiteral("ma"));
        QVERIFY(strokes[1].right);
        QCOMPARE(strokes[1].reactionMs, 600);
        QCOMPARE(strokes[2].expected, QStringLiteral("中 |vs|"));
        QCOMPARE(strokes[2].typed, QStringLiteral("vs"));
        QVERIFY(strokes[2].right);
        QCOMPARE(strokes[2].atMs, 1100);
        // Two of the three strokes are right: 200/3 percent.
        QCOMPARE(runs[0].accuracy, 200.0 / 3);
        QVERIFY(runs[0].completed);
    }

    // Enter and Esc in the input box clear the chord they are struck in: it typed nothing and is
    // no stroke, so no figure counts it (the accuracy is of the learner's strokes).
    void keysThatClearTheInputAreNoStroke_data()
    {
        QTest::addColumn<QStringList>("events"); // "+X" down, "-X" up, "Esc"/"Enter" for those keys
        QTest::newRow("Esc") << QStringList { "+Esc", "-Esc" };
        QTest::newRow("Enter") << QStringList { "+Enter", "-Enter" };
        QTest::newRow("Esc within a chord")
            << QStringList { "+W", "+E", "+Esc", "-W", "-E", "-Esc" };
    }
    void keysThatClearTheInputAreNoStroke()
    {
        QFETCH(QStringList, events);
        record::testing::RecordFolder folder;
        Fixture f(maTable());
        record::RunRecorder recorder(&folder.newSession(), f.ticks);
        f.run.setRecorder(&recorder);
        f.load(QStringLiteral("妈中"));
        f.start();
        f.type(QStringLiteral("mx"));
        for (const QString& event : events) {
            // The name after the sign chooses the key; any name other than Esc or Enter is taken
            // as a letter key.
            const QStringView name = QStringView(event).mid(1);
            const int key = name == u"Esc" ? vk::Escape
                : name == u"Enter"         ? vk::Enter
                                           : name[0].unicode();
            if (event[0] == u'+') {
                f.run.keyDown(key);
                // Key-downs go to both handlers, as in the window; key-ups go only to the chord.
                f.run.inputBoxKeyDown(key);
            } else {
                f.run.keyUp(key);
            }
        }
        f.type(QStringLiteral("ma"));
        f.type(QStringLiteral("vs"));
        QVERIFY(!f.run.runActive());
        folder.session->waitForWrites();

        record::RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        const QList<record::RunRow> runs = reader.runs(0);
        QCOMPARE(runs.size(), 1);
        QStringList typed;
        for (const record::ReadStroke& stroke : reader.strokes(runs[0].id))
            typed << stroke.typed;
        // However Esc or Enter is struck, only mx, ma and vs are recorded, so the accuracy stays 2
        // of 3.
        QCOMPARE(typed, (QStringList { "mx", "ma", "vs" }));
        QCOMPARE(runs[0].accuracy, 200.0 / 3);
    }

    // A long wrong streak: each stroke keeps only what it added to the input code, and the whole
    // code reads back as it was.
    void aWrongStreakStaysSmall()
    {
        record::testing::RecordFolder folder;
        Fixture f(maTable());
        record::RunRecorder recorder(&folder.newSession(), f.ticks);
        f.run.setRecorder(&recorder);
        f.load(QStringLiteral("妈"));
        f.start();
        // The streak opens wrong with mx, and each stroke after it adds xo.
        f.type(QStringLiteral("mx"));
        constexpr int Streak = 300;
        for (int i = 0; i < Streak; ++i)
            f.type(QStringLiteral("xo"));
        QCOMPARE(f.run.inputCode().size(), 2 + 2 * Streak);
        f.run.clickStart();
        folder.session->waitForWrites();
        // No stored typed text is longer than 2 characters, because each stroke keeps only what it
        // added.
        QCOMPARE(record::testing::scalar(
                     folder.recordPath(), QStringLiteral("SELECT max(length(typed)) FROM strokes")),
            2);
        record::RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        const QList<record::ReadStroke> strokes = reader.strokes(reader.runs(0).value(0).id);
        QCOMPARE(strokes.size(), Streak + 1);
        // Reading back rebuilds the whole code: the last stroke gives all 602 characters, and the
        // second gives mxxo.
        QCOMPARE(strokes.last().typed, f.run.inputCode());
        QCOMPARE(strokes[1].typed, QStringLiteral("mxxo"));
    }

    // What the article run reports when it ends: its figures as numbers, and how it ended.
    void theRunEndsReported_data()
    {
        QTest::addColumn<bool>("toTheEnd");
        QTest::addColumn<QString>("title");
        // A run typed to the end gives the count of characters; a stopped run gives those typed
        // out of all.
        QTest::newRow("typed to the end") << true << "本次练习完成: 2 字";
        QTest::newRow("stopped") << false << "本次练习中途停止: 1 / 2 字";
    }
    void theRunEndsReported()
    {
        QFETCH(bool, toTheEnd);
        QFETCH(QString, title);
        record::testing::RecordFolder folder;
        Fixture f(maTable());
        record::RunRecorder recorder(&folder.newSession(), f.ticks);
        f.run.setRecorder(&recorder);
        f.load(QStringLiteral("妈中"));
        f.start();
        f.type(QStringLiteral("ma"));
        f.ticks.advance(1000);
        if (toTheEnd)
            f.type(QStringLiteral("vs"));
        else
            f.run.clickStart();
        folder.session->waitForWrites();
        // processEvents lets the report reach the listener before the reports are counted.
        QCoreApplication::processEvents();
        QCOMPARE(f.view.reports.size(), 1);
        QCOMPARE(f.view.reports[0].title, title);
        // Every counted stroke was right in both rows, so the second figure reads 100%.
        QCOMPARE(f.view.reports[0].figures[1].thisRun, QStringLiteral("100%"));
    }
};

QTEST_GUILESS_MAIN(TestArticleRun)
#include "tst_articlerun.moc"
