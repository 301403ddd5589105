// SPDX-License-Identifier: GPL-3.0-or-later
// The practice items: practice files read and dealt, in order or shuffled, random items, the
// hands switched, and circular practice dealing again.
#include "keypractice/logic/itemchoice.h"
#include "keypractice/logic/itemrules.h"
#include "platform/testing/unreadablefiles.h"
#include "runfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace colours = platform::colours;
using namespace keypractice;

// A load that took the file, or why it did not.
enum class Outcome { Loaded, Unreadable, Refused, TooShort, TooFewLetters, TooManyLetters };

Q_DECLARE_METATYPE(chords::KeyMode)
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(platform::testing::UnreadableFile)

namespace {

// Gives the same Outcome value that the data columns use, so a load result can be compared with
// QCOMPARE. A load that tests true is Loaded; any other load is mapped from its failure's reason.
Outcome outcomeOf(const PracticeFileLoad& load)
{
    if (load)
        return Outcome::Loaded;
    switch (load.failure().reason) {
    case PracticeFileFailure::Reason::Unreadable: return Outcome::Unreadable;
    case PracticeFileFailure::Reason::Refused: return Outcome::Refused;
    case PracticeFileFailure::Reason::TooShort: return Outcome::TooShort;
    case PracticeFileFailure::Reason::TooFewLetters: return Outcome::TooFewLetters;
    case PracticeFileFailure::Reason::TooManyLetters: return Outcome::TooManyLetters;
    }
    // Reached only when the reason is none of the five cases above.
    return Outcome::Loaded;
}

// Gives the path of a named file under the texts folder of KEYPRACTICE_TEST_DATA. The macro is a
// string literal, so it joins the "/texts/" literal when compiled.
QString fixture(const char* name)
{
    return QStringLiteral(KEYPRACTICE_TEST_DATA "/texts/") + QLatin1String(name);
}

// The items the hello fixtures give with both hands. Their lowercase letters are "elloorldabc":
// eleven letters make five pairs, and the lone "c" is dropped.
const QStringList HelloPairs { "el", "lo", "or", "ld", "ab" };
// The items the same letters give for one hand: one item for each letter, "c" included.
const QStringList HelloLetters { "e", "l", "l", "o", "o", "r", "l", "d", "a", "b", "c" };

// Records each call that ItemChoice makes to its listener, so the tests can count them. Errors and
// questions go into messages, and notices go into information.
class RecordingItemsListener final : public ItemsListener {
public:
    void itemsChanged() override { ++changes; }
    void showError(const QString& text) override { messages << text; }
    void showNotice(const QString& text) override { information << text; }
    // The question is kept with the errors and is always answered no.
    bool confirm(const QString& question) override
    {
        messages << question;
        return false;
    }
    int changes = 0;
    QStringList messages;
    QStringList information;
};

} // namespace

class TestItemChoice : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a new run. useDraws builds the ItemChoice on that run, so it has to come
    // after the fixture exists.
    void init()
    {
        m_run = std::make_unique<RunFixture>();
        useDraws({ 0.0 });
    }
    // The items go first because they were built on the run's object.
    void cleanup()
    {
        m_items.reset();
        m_run.reset();
    }

    // Before any file is chosen: no items, both hands, 100 in the count box, and neither source
    // frame marked.
    void atLoad()
    {
        QCOMPARE(m_run->run.itemCount(), 0);
        QCOMPARE(m_items->keyMode(), chords::KeyMode::BothHands);
        QCOMPARE(m_items->display().txtCharSum, QStringLiteral("100"));
        QCOMPARE(m_items->display().Shape1, FrameBack);
        QCOMPARE(m_items->display().Shape2, FrameBack);
    }

    void loadingAFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QStringList>("dealt");
        QTest::addColumn<QString>("message");
        // GBK, plain UTF-8 and UTF-8 with a byte order mark all read as the same text and deal the
        // same five pairs.
        QTest::newRow("GBK") << fixture("hello-gbk.txt") << Outcome::Loaded << HelloPairs << "";
        QTest::newRow("UTF-8") << fixture("hello-utf8.txt") << Outcome::Loaded << HelloPairs << "";
        QTest::newRow("UTF-8 with its mark")
            << fixture("hello-utf8-bom.txt") << Outcome::Loaded << HelloPairs << "";
        // Two letters and two Chinese characters: four characters in either code.
        QTest::newRow("short, GBK") << fixture("short-gbk.txt") << Outcome::TooShort
                                    << QStringList {} << "文太短,请重新选择!";
        QTest::newRow("short, UTF-8") << fixture("short-utf8.txt") << Outcome::TooShort
                                      << QStringList {} << "文太短,请重新选择!";
        // The file holds line breaks besides its text, and these are not counted toward its
        // length, so it is still too short.
        QTest::newRow("line ends are no characters")
            << fixture("line-ends.txt") << Outcome::TooShort << QStringList {}
            << "文太短,请重新选择!";
        // The file is long enough, but one lowercase letter is too few to practise.
        QTest::newRow("five characters, one lowercase letter")
            << fixture("few-letters.txt") << Outcome::TooFewLetters << QStringList {}
            << "可用字符(a-z)太少,请重载!";
        // A missing file gives no listener message. The reason is carried in the result instead,
        // and the test checks it there.
        QTest::newRow("missing") << fixture("none.txt") << Outcome::Unreadable << QStringList {}
                                 << "";
    }
    void loadingAFile()
    {
        QFETCH(QString, path);
        QFETCH(Outcome, outcome);
        QFETCH(QStringList, dealt);
        QFETCH(QString, message);
        const PracticeFileLoad result = m_items->LoadPracticeFile(path);
        QCOMPARE(outcomeOf(result), outcome);
        QCOMPARE(m_run->run.practiceItems(), dealt);
        // An empty message column means the listener must have been told nothing.
        QCOMPARE(m_listener.messages, message.isEmpty() ? QStringList {} : QStringList { message });
        if (outcome == Outcome::Unreadable)
            QVERIFY(result.message().endsWith(path));
        // After a good load, the file's letters are kept for dealing again. The box shows the 5
        // items dealt, Shape1 turns orange to mark the file as the source, and circular practice
        // can be ticked.
        if (outcome == Outcome::Loaded) {
            QCOMPARE(m_items->sourceLetters(), QStringLiteral("elloorldabc"));
            QCOMPARE(m_run->run.keyMode(), chords::KeyMode::BothHands);
            QCOMPARE(m_items->display().txtCharSum, QStringLiteral("5"));
            QCOMPARE(m_items->display().Shape1, colours::Orange);
            QCOMPARE(m_items->display().Shape2, FrameBack);
            QVERIFY(m_run->run.display().ChkCircalEnabled);
        }
    }

    // A refused file leaves the items of the last good one.
    void refusalsKeepTheItems_data()
    {
        QTest::addColumn<QString>("path");
        // A file with too few letters empties the kept letters, while the other refusals keep the
        // old ones. The items dealt stay in every case.
        QTest::addColumn<QString>("letters"); // kept for dealing again
        QTest::newRow("too short") << fixture("short-gbk.txt") << "elloorldabc";
        QTest::newRow("unreadable") << fixture("none.txt") << "elloorldabc";
        QTest::newRow("too few letters") << fixture("few-letters.txt") << "";
    }
    void refusalsKeepTheItems()
    {
        QFETCH(QString, path);
        QFETCH(QString, letters);
        // A good file is loaded first so there are items to keep.
        QCOMPARE(outcomeOf(m_items->LoadPracticeFile(fixture("hello-gbk.txt"))), Outcome::Loaded);
        QVERIFY(outcomeOf(m_items->LoadPracticeFile(path)) != Outcome::Loaded);
        QCOMPARE(m_run->run.practiceItems(), HelloPairs);
        QCOMPARE(m_items->sourceLetters(), letters);
        QCOMPARE(m_items->display().Shape1, colours::Orange);
    }

    // Told whichever way the file was chosen, since the dialog's path keeps other failures quiet;
    // the items of the last good file stay.
    void refusesWhatIsNoRegularTextOrTooLarge_data()
    {
        using platform::testing::UnreadableFile;
        // The description is the text the listener should get in front of the path.
        QTest::addColumn<UnreadableFile>("kind");
        QTest::addColumn<QString>("description");
        QTest::newRow("named pipe") << UnreadableFile::Pipe << "不是普通文件,不能读取";
        QTest::newRow("link to /dev/zero")
            << UnreadableFile::LinkToZeroDevice << "不是普通文件,不能读取";
        QTest::newRow("over the bound")
            << UnreadableFile::OverBound << "文件太大了(超过4MB),不能读取";
    }
    void refusesWhatIsNoRegularTextOrTooLarge()
    {
        QFETCH(platform::testing::UnreadableFile, kind);
        QFETCH(QString, description);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("text.txt"));
        // Builds a pipe, a link to the zero device, or a file larger than PracticeTextBound at the
        // path, according to the row.
        QVERIFY(platform::testing::makeUnreadableFile(kind, path, PracticeTextBound));
        QCOMPARE(outcomeOf(m_items->LoadPracticeFile(fixture("hello-gbk.txt"))), Outcome::Loaded);
        QCOMPARE(outcomeOf(m_items->LoadPracticeFile(path)), Outcome::Refused);
        // The message joins the description, ": " and the path written with the platform's own
        // separators.
        QCOMPARE(m_listener.messages,
            QStringList { description + QStringLiteral(": ") + QDir::toNativeSeparators(path) });
        QCOMPARE(m_run->run.practiceItems(), HelloPairs);
        QCOMPARE(m_items->sourceLetters(), QStringLiteral("elloorldabc"));
    }

    // One-hand practice makes an item of every letter, and counts are 16-bit.
    void theLongestText_data()
    {
        // 32767 is the largest value a signed 16-bit count holds, so 32768 letters is one too
        // many.
        QTest::addColumn<int>("letters");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("32767 letters") << 32767 << true;
        QTest::newRow("32768 letters") << 32768 << false;
    }
    void theLongestText()
    {
        QFETCH(int, letters);
        QFETCH(bool, loaded);
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("long.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Capitals and digits between the letters count for nothing.
        file.write(QByteArray("AB12").repeated(1000));
        file.write(QByteArray(letters, 'q'));
        file.close();
        // With the right hand, each letter becomes one item, so the item count equals the letter
        // count. With no file loaded yet, the switch deals random items, and these must survive a
        // refused load.
        m_items->clickOptKeyPos(int(chords::KeyMode::RightHand));
        const int randomItems = m_run->run.itemCount();
        // Clears whatever the switch reported, so only the load's message is compared.
        m_listener.messages.clear();

        const PracticeFileLoad result = m_items->LoadPracticeFile(file.fileName());
        QCOMPARE(outcomeOf(result), loaded ? Outcome::Loaded : Outcome::TooManyLetters);
        QCOMPARE(m_run->run.itemCount(), loaded ? letters : randomItems);
        QCOMPARE(m_listener.messages,
            loaded ? QStringList {} : QStringList { "练习文本太长,请选择短一些的文件!" });
        // A refused load empties the kept letters, and a good load leaves them non-empty.
        QCOMPARE(m_items->sourceLetters().isEmpty(), !loaded);
    }

    void theShuffle()
    {
        useDraws({ 0.7, 0.1, 0.4 });
        // With the left hand, each letter is its own item, so "abcde" gives the five items a to e.
        m_items->clickOptKeyPos(int(chords::KeyMode::LeftHand));
        const int seeds = m_random->seeds;
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("abcde.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("abcde");
        file.close();

        QCOMPARE(outcomeOf(m_items->LoadPracticeFile(file.fileName())), Outcome::Loaded);
        QCOMPARE(m_run->run.practiceItems(), (QStringList { "a", "b", "c", "d", "e" }));
        // The seeds count how many times the random source was drawn on.
        QCOMPARE(m_random->seeds, seeds); // dealt in order: no draw

        // Dealing again with the shuffle box ticked draws on the source once more. Each letter
        // appears once and none stays in its old place, as a single-cycle shuffle requires.
        m_items->clickReset(true);
        QCOMPARE(m_random->seeds, seeds + 1);
        const QStringList shuffled = m_run->run.practiceItems();
        const QStringList inOrder { "a", "b", "c", "d", "e" };
        QCOMPARE(shuffled.size(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(shuffled.count(inOrder[i]), 1);
            QVERIFY(shuffled[i] != inOrder[i]);
        }

        // Without the shuffle, the kept letters are dealt in file order again.
        m_items->clickReset(false);
        QCOMPARE(m_run->run.practiceItems(), inOrder);
    }

    void randomItems_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shown");
        // Counts outside 5..10000, or an empty box, fall back to 50 and the box is rewritten. A
        // valid count keeps the text as typed, as "12abc" gives 12 and still shows "12abc".
        QTest::newRow("4") << "4" << 50 << "50";
        QTest::newRow("20000") << "20000" << 50 << "50";
        QTest::newRow("nothing") << "" << 50 << "50";
        QTest::newRow("5") << "5" << 5 << "5";
        QTest::newRow("12abc") << "12abc" << 12 << "12abc";
    }
    void randomItems()
    {
        QFETCH(QString, typed);
        QFETCH(int, count);
        QFETCH(QString, shown);
        QCOMPARE(outcomeOf(m_items->LoadPracticeFile(fixture("hello-gbk.txt"))), Outcome::Loaded);
        // Circular practice is ticked first, to show that random items turn it off.
        m_run->run.clickCircal(true);
        const int seeds = m_random->seeds;
        m_items->editCharSum(typed);
        m_items->clickRnd();
        QCOMPARE(m_run->run.itemCount(), count);
        QCOMPARE(m_items->display().txtCharSum, shown);
        // With both hands, each draw of 0 picks "a", so the first item is "aa".
        QCOMPARE(m_run->run.practiceItems().first(), QStringLiteral("aa")); // draws of 0 give a
        QCOMPARE(m_random->seeds, seeds + 1);
        // Random items drop the file's letters and move the orange mark from Shape1 to Shape2.
        QVERIFY(m_items->sourceLetters().isEmpty());
        QCOMPARE(m_items->display().Shape1, FrameBack);
        QCOMPARE(m_items->display().Shape2, colours::Orange);
        // Random items cannot be dealt again: circular practice is off, its tick stays.
        QVERIFY(!m_run->run.display().ChkCircalEnabled);
        QVERIFY(!m_run->run.circular());
        QVERIFY(m_run->run.display().ChkCircal);
    }

    void switchingHands_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<chords::KeyMode>("from");
        QTest::addColumn<chords::KeyMode>("to");
        QTest::addColumn<QStringList>("dealt");
        // From the left hand to both hands, the file's 11 one-letter items become 5 pairs. From
        // both hands to the right, they become 11 single letters again.
        QTest::newRow("file: left to both hands halves the items")
            << true << chords::KeyMode::LeftHand << chords::KeyMode::BothHands << HelloPairs;
        QTest::newRow("file: both hands to right")
            << true << chords::KeyMode::BothHands << chords::KeyMode::RightHand << HelloLetters;
        // Draws of 0 take the first letter of each set.
        QTest::newRow("random: left to both hands draws pairs")
            << false << chords::KeyMode::LeftHand << chords::KeyMode::BothHands
            << QStringList(100, "aa");
        QTest::newRow("random: both hands to right")
            << false << chords::KeyMode::BothHands << chords::KeyMode::RightHand
            << QStringList(100, "q");
    }
    void switchingHands()
    {
        QFETCH(bool, fromFile);
        QFETCH(chords::KeyMode, from);
        QFETCH(chords::KeyMode, to);
        QFETCH(QStringList, dealt);
        // The starting mode is set before the source, so the source is first dealt for that mode.
        m_items->clickOptKeyPos(int(from));
        if (fromFile)
            QCOMPARE(
                outcomeOf(m_items->LoadPracticeFile(fixture("hello-gbk.txt"))), Outcome::Loaded);
        else
            m_items->editCharSum(QStringLiteral("100"));
        m_items->clickOptKeyPos(int(to));
        QCOMPARE(m_run->run.keyMode(), to);
        QCOMPARE(m_run->run.practiceItems(), dealt);
        // The box shows the count that was dealt.
        QCOMPARE(m_items->display().txtCharSum, QString::number(dealt.size()));
        // Only the chosen mode's option is shown red.
        for (int i = 0; i < chords::KeyModes; ++i)
            QCOMPARE(m_items->display().OptKeyPosColour[i],
                i == int(to) ? colours::Red : colours::Black);
    }

    // Once random items replace a file, the file's letters are gone.
    void afterRandomItemsTheFileIsNotDealtAgain()
    {
        QCOMPARE(outcomeOf(m_items->LoadPracticeFile(fixture("hello-gbk.txt"))), Outcome::Loaded);
        // Switching to the left hand deals five random items, and draws of 0 make each of them
        // "y". Dealing again still gives random items, because the file's letters were dropped.
        m_items->clickRnd(); // 5 items, the count the file left in the box
        m_items->clickOptKeyPos(int(chords::KeyMode::LeftHand));
        QCOMPARE(m_run->run.practiceItems(), QStringList(5, "y"));
        m_items->clickReset(true);
        QCOMPARE(m_run->run.practiceItems(), QStringList(5, "y"));
    }

    // Circular practice deals the file again at the end of each run, shuffled anew.
    void circularPracticeDealsAgain()
    {
        // With the left hand, "mmmmm" gives five items "m".
        m_items->clickOptKeyPos(int(chords::KeyMode::LeftHand));
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("m.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("mmmmm");
        file.close();
        QCOMPARE(outcomeOf(m_items->LoadPracticeFile(file.fileName())), Outcome::Loaded);
        m_items->clickReset(true);
        m_run->run.clickCircal(true);
        m_run->run.clickStart();
        const int seeds = m_random->seeds;
        // Five strikes, one for each item, end the run. Circular practice then deals again: the
        // source is drawn on once more for the new shuffle, and the run is armed with five items.
        for (int i = 0; i < 5; ++i)
            m_run->strike({ 'W', 'E' });
        QCOMPARE(m_random->seeds, seeds + 1);
        QVERIFY(m_run->run.armed());
        QCOMPARE(m_run->run.itemCount(), 5);
    }

    // Every practice text that comes with the program deals at least five items for its hands.
    void theShippedTexts_data()
    {
        QTest::addColumn<chords::KeyMode>("mode");
        QTest::addColumn<QString>("path");
        // Each file in the asset folder for each of the three modes becomes its own row.
        for (chords::KeyMode mode :
            { chords::KeyMode::BothHands, chords::KeyMode::LeftHand, chords::KeyMode::RightHand }) {
            const QDir folder(QStringLiteral(CHORDLET_ASSETS "/") + practiceFolderName(mode));
            const QStringList names = folder.entryList(QDir::Files);
            // An empty folder fails the test here rather than giving no rows.
            QVERIFY(!names.isEmpty());
            for (const QString& name : names)
                QTest::newRow(qPrintable(name)) << mode << folder.filePath(name);
        }
    }
    // 弱项练习 deals from the record's letters through the same run as every other source; with
    // nothing recorded it deals random items and says so once.
    void theWeakestStrokesAsASource()
    {
        QList<record::LetterSummary> recorded;
        // The list is captured by reference, so later changes to recorded reach every deal that
        // follows.
        m_items->setLetterSource([&recorded] { return recorded; });
        m_items->clickOptKeyPos(int(chords::KeyMode::LeftHand));
        // With nothing recorded, 弱项练习 deals 100 random items, gives one notice and marks the weak
        // source.
        m_items->clickWeak();
        QCOMPARE(m_listener.information.size(), 1);
        QCOMPARE(m_run->run.itemCount(), 100);
        QVERIFY(m_items->display().weakSource);

        record::LetterSummary y;
        y.hand = chords::Hand::Left;
        y.letter = u'y';
        y.strokes = 20;
        y.meanReactionMs = 400;
        recorded = { y }; // never right: y and the next five letters are dealt
        m_items->clickWeak();
        // The notice count stays at 1: a deal from a record gives no notice.
        QCOMPARE(m_listener.information.size(), 1);
        QCOMPARE(m_run->run.itemCount(), 100);
        for (const QString& item : m_run->run.practiceItems())
            QVERIFY2(QStringLiteral("yuioph").contains(item), qPrintable(item));
        // Circular practice deals them again, from the record as it then stands.
        QVERIFY(m_run->run.display().ChkCircalEnabled);
        // The record is now empty, so this deal falls back to random items, yet it gives no notice
        // of its own.
        recorded.clear();
        m_items->DealItems();
        QCOMPARE(m_listener.information.size(), 1); // no second message on a deal of its own

        // Another source ends it.
        m_items->clickRnd();
        QVERIFY(!m_items->display().weakSource);
    }

    // 练习这些字母 in a run's report deals the letters it named, silently, and goes on with them
    // at each circular restart; 弱项练习 deals the whole plan again.
    void theLettersOfAReport()
    {
        // The same source arrangement as above, left empty, so that 弱项练习 later falls back to
        // random items.
        QList<record::LetterSummary> recorded;
        m_items->setLetterSource([&recorded] { return recorded; });
        m_items->clickOptKeyPos(int(chords::KeyMode::LeftHand));
        // The letters of a report deal 100 items without any notice and count as the weak source.
        m_items->practiseLetters(QStringLiteral("ko"), QString());
        QVERIFY(m_listener.information.isEmpty());
        QVERIFY(m_items->display().weakSource);
        QCOMPARE(m_run->run.itemCount(), 100);
        // Checks that each item dealt is contained in the given letters.
        const auto onlyFrom = [this](const QString& letters) {
            for (const QString& item : m_run->run.practiceItems()) {
                if (!letters.contains(item))
                    return false;
            }
            return true;
        };
        QVERIFY(onlyFrom(QStringLiteral("ko")));
        // Dealing again, as circular practice does, stays with the report's letters.
        m_items->DealItems();
        QVERIFY(onlyFrom(QStringLiteral("ko")));
        m_items->clickWeak(); // nothing recorded: random items, as it says
        QCOMPARE(m_listener.information.size(), 1);
        QVERIFY(!onlyFrom(QStringLiteral("ko")));
    }

    void theShippedTexts()
    {
        QFETCH(chords::KeyMode, mode);
        QFETCH(QString, path);
        // The mode is set before the load, so the text is cut into items for that mode.
        m_items->clickOptKeyPos(int(mode));
        QCOMPARE(outcomeOf(m_items->LoadPracticeFile(path)), Outcome::Loaded);
        QVERIFY(m_run->run.itemCount() >= 5);
        QVERIFY(m_listener.messages.isEmpty());
    }

private:
    // Practice items that draw the given random numbers.
    void useDraws(const QList<double>& draws)
    {
        // The old items go first because they were built on the old random source.
        m_items.reset();
        m_random = std::make_unique<platform::testing::ScriptedRandom>(draws);
        m_items = std::make_unique<ItemChoice>(m_run->run, *m_random);
        m_items->setListener(&m_listener);
        // A fresh ItemChoice starts with an empty record of listener calls.
        m_listener.changes = 0;
        m_listener.messages.clear();
        m_listener.information.clear();
    }

    std::unique_ptr<RunFixture> m_run;
    std::unique_ptr<platform::testing::ScriptedRandom> m_random;
    std::unique_ptr<ItemChoice> m_items;
    RecordingItemsListener m_listener;
};

// Runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(TestItemChoice)
#include "tst_itemchoice.moc"
