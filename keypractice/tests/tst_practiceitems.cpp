// The practice items: practice files read and dealt, in order or shuffled, random items, the
// hands switched, and circular practice dealing again.
#include "keypractice/logic/itemrules.h"
#include "keypractice/logic/practiceitems.h"
#include "runfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace colours = platform::colours;
using namespace keypractice;
using Outcome = LoadResult::Outcome;

// These registrations let both enums serve as QTest data columns.
Q_DECLARE_METATYPE(keypractice::KeyMode)
Q_DECLARE_METATYPE(keypractice::LoadResult::Outcome)

namespace {

// Fixture texts are read from the test data folder given at build time.
QString fixture(const char* name)
{
    return QStringLiteral(KEYPRACTICE_TEST_DATA "/texts/") + QLatin1String(name);
}

// Both-hands items of the hello fixtures: the letters "elloorldabc" taken two at a time give el,
// lo, or, ld and ab, and the last 'c' has no partner.
const QStringList kHelloPairs { "el", "lo", "or", "ld", "ab" };
// One-hand items of the same text: one item for each of its 11 letters.
const QStringList kHelloLetters { "e", "l", "l", "o", "o", "r", "l", "d", "a", "b", "c" };

// Counts change notices and keeps every critical message, so tests can check which messages were
// shown.
class RecordingItemsListener final : public ItemsListener {
public:
    void itemsChanged() override { ++changes; }
    void showCriticalMessage(const QString& text) override { messages << text; }
    int changes = 0;
    QStringList messages;
};

} // namespace

class TestPracticeItems : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a fresh run, and draws of 0 unless it calls `useDraws` again.
    void init()
    {
        run = std::make_unique<RunFixture>();
        useDraws({ 0.0 });
    }
    // The items go first, because they were built on `run->run`.
    void cleanup()
    {
        items.reset();
        run.reset();
    }

    // The state before any load: no items, both hands, 100 in the count box, and neither source
    // shape highlighted.
    void atLoad()
    {
        QCOMPARE(run->run.itemCount(), 0);
        QCOMPARE(items->keyMode(), KeyMode::BothHands);
        QCOMPARE(items->display().txtCharSum, QStringLiteral("100"));
        QCOMPARE(items->display().Shape1, kFrameBack);
        QCOMPARE(items->display().Shape2, kFrameBack);
    }

    // GBK, UTF-8 and UTF-8 with a byte-order mark must deal the same pairs. Short texts, texts
    // padded only with line ends, and texts with too few a–z letters are refused with their
    // messages; a missing file is refused without one.
    void loadingAFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QStringList>("dealt");
        QTest::addColumn<QString>("message");
        QTest::newRow("GBK") << fixture("hello-gbk.txt") << Outcome::Loaded << kHelloPairs << "";
        QTest::newRow("UTF-8") << fixture("hello-utf8.txt") << Outcome::Loaded << kHelloPairs << "";
        QTest::newRow("UTF-8 with its mark")
            << fixture("hello-utf8-bom.txt") << Outcome::Loaded << kHelloPairs << "";
        // Two letters and two Chinese characters: four characters in either code.
        QTest::newRow("short, GBK") << fixture("short-gbk.txt") << Outcome::TooShort
                                    << QStringList {} << "文太短,请重新选择!";
        QTest::newRow("short, UTF-8") << fixture("short-utf8.txt") << Outcome::TooShort
                                      << QStringList {} << "文太短,请重新选择!";
        QTest::newRow("line ends are no characters")
            << fixture("line-ends.txt") << Outcome::TooShort << QStringList {}
            << "文太短,请重新选择!";
        QTest::newRow("five characters, one lowercase letter")
            << fixture("few-letters.txt") << Outcome::TooFewLetters << QStringList {}
            << "可用字符(a-z)太少,请重载!";
        QTest::newRow("missing") << fixture("none.txt") << Outcome::Unreadable << QStringList {}
                                 << "";
    }
    // After a good load, the count box shows the 5 items, the first shape turns orange and
    // circular practice becomes available.
    void loadingAFile()
    {
        QFETCH(QString, path);
        QFETCH(Outcome, outcome);
        QFETCH(QStringList, dealt);
        QFETCH(QString, message);
        const LoadResult result = items->LoadPracticeFile(path);
        QCOMPARE(result.outcome, outcome);
        QCOMPARE(run->run.practiceItems(), dealt);
        QCOMPARE(listener.messages, message.isEmpty() ? QStringList {} : QStringList { message });
        if (outcome == Outcome::Unreadable)
            QVERIFY(result.error.endsWith(path));
        if (outcome == Outcome::Loaded) {
            QCOMPARE(items->sourceLetters(), QStringLiteral("elloorldabc"));
            QCOMPARE(run->run.keyMode(), KeyMode::BothHands);
            QCOMPARE(items->display().txtCharSum, QStringLiteral("5"));
            QCOMPARE(items->display().Shape1, colours::Orange);
            QCOMPARE(items->display().Shape2, kFrameBack);
            QVERIFY(run->run.display().ChkCircalEnabled);
        }
    }

    // A refused file leaves the items of the last good one.
    void refusalsKeepTheItems_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("letters"); // kept for dealing again
        QTest::newRow("too short") << fixture("short-gbk.txt") << "elloorldabc";
        QTest::newRow("unreadable") << fixture("none.txt") << "elloorldabc";
        QTest::newRow("too few letters") << fixture("few-letters.txt") << "";
    }
    // After a good load, any refusal leaves its five pairs dealt. Only too few letters also clears
    // the letters kept for dealing again.
    void refusalsKeepTheItems()
    {
        QFETCH(QString, path);
        QFETCH(QString, letters);
        QCOMPARE(items->LoadPracticeFile(fixture("hello-gbk.txt")).outcome, Outcome::Loaded);
        QVERIFY(items->LoadPracticeFile(path).outcome != Outcome::Loaded);
        QCOMPARE(run->run.practiceItems(), kHelloPairs);
        QCOMPARE(items->sourceLetters(), letters);
        QCOMPARE(items->display().Shape1, colours::Orange);
    }

    // One-hand practice makes an item of every letter, and counts are 16-bit.
    void theLongestText_data()
    {
        QTest::addColumn<int>("letters");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("32767 letters") << 32767 << true;
        QTest::newRow("32768 letters") << 32768 << false;
    }
    // The 4000 leading bytes of "AB12" add no items. In right-hand mode, 32767 q's deal 32767
    // items, while 32768 are refused: the random item count from before the load stays, and the
    // kept letters are emptied.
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
        items->clickOptKeyPos(int(KeyMode::RightHand));
        // Read after the switch to right hand, and the messages are cleared, so only the load
        // itself is checked.
        const int randomItems = run->run.itemCount();
        listener.messages.clear();

        const LoadResult result = items->LoadPracticeFile(file.fileName());
        QCOMPARE(result.outcome, loaded ? Outcome::Loaded : Outcome::TooManyLetters);
        QCOMPARE(run->run.itemCount(), loaded ? letters : randomItems);
        QCOMPARE(listener.messages,
            loaded ? QStringList {} : QStringList { "练习文本太长,请选择短一些的文件!" });
        QCOMPARE(items->sourceLetters().isEmpty(), !loaded);
    }

    // Loading deals in order without drawing a seed. `clickReset(true)` draws one seed and
    // shuffles; with draws 0.7, 0.1 and 0.4, no letter keeps its place. `clickReset(false)`
    // restores the order.
    void theShuffle()
    {
        useDraws({ 0.7, 0.1, 0.4 });
        items->clickOptKeyPos(int(KeyMode::LeftHand));
        const int seeds = random->seeds;
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("abcde.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("abcde");
        file.close();

        QCOMPARE(items->LoadPracticeFile(file.fileName()).outcome, Outcome::Loaded);
        QCOMPARE(run->run.practiceItems(), (QStringList { "a", "b", "c", "d", "e" }));
        QCOMPARE(random->seeds, seeds); // dealt in order: no draw

        items->clickReset(true);
        QCOMPARE(random->seeds, seeds + 1);
        const QStringList shuffled = run->run.practiceItems();
        const QStringList inOrder { "a", "b", "c", "d", "e" };
        QCOMPARE(shuffled.size(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(shuffled.count(inOrder[i]), 1);
            QVERIFY(shuffled[i] != inOrder[i]);
        }

        items->clickReset(false);
        QCOMPARE(run->run.practiceItems(), inOrder);
    }

    // The typed count against the items dealt and the text shown: 4, 20000 and an empty box give
    // 50, 5 is taken as it is, and "12abc" deals 12 but keeps the typed text.
    void randomItems_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shown");
        QTest::newRow("4") << "4" << 50 << "50";
        QTest::newRow("20000") << "20000" << 50 << "50";
        QTest::newRow("nothing") << "" << 50 << "50";
        QTest::newRow("5") << "5" << 5 << "5";
        QTest::newRow("12abc") << "12abc" << 12 << "12abc";
    }
    // Random items replace the file: the first item is "aa" from draws of 0, one seed is drawn,
    // the kept letters are cleared, and the orange highlight moves to the second shape.
    void randomItems()
    {
        QFETCH(QString, typed);
        QFETCH(int, count);
        QFETCH(QString, shown);
        QCOMPARE(items->LoadPracticeFile(fixture("hello-gbk.txt")).outcome, Outcome::Loaded);
        run->run.clickCircal(true);
        const int seeds = random->seeds;
        items->editCharSum(typed);
        items->clickRnd();
        QCOMPARE(run->run.itemCount(), count);
        QCOMPARE(items->display().txtCharSum, shown);
        QCOMPARE(run->run.practiceItems().first(), QStringLiteral("aa")); // draws of 0 give a
        QCOMPARE(random->seeds, seeds + 1);
        QVERIFY(items->sourceLetters().isEmpty());
        QCOMPARE(items->display().Shape1, kFrameBack);
        QCOMPARE(items->display().Shape2, colours::Orange);
        // Random items cannot be dealt again: circular practice is off, its tick stays.
        QVERIFY(!run->run.display().ChkCircalEnabled);
        QVERIFY(!run->run.circular());
        QVERIFY(run->run.display().ChkCircal);
    }

    void switchingHands_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<KeyMode>("from");
        QTest::addColumn<KeyMode>("to");
        QTest::addColumn<QStringList>("dealt");
        QTest::newRow("file: left to both hands halves the items")
            << true << KeyMode::LeftHand << KeyMode::BothHands << kHelloPairs;
        QTest::newRow("file: both hands to right")
            << true << KeyMode::BothHands << KeyMode::RightHand << kHelloLetters;
        // Draws of 0 take the first letter of each set.
        QTest::newRow("random: left to both hands draws pairs")
            << false << KeyMode::LeftHand << KeyMode::BothHands << QStringList(100, "aa");
        QTest::newRow("random: both hands to right")
            << false << KeyMode::BothHands << KeyMode::RightHand << QStringList(100, "q");
    }
    // The count box follows the new item count. Only the chosen hand's option turns red; every
    // other option is black.
    void switchingHands()
    {
        QFETCH(bool, fromFile);
        QFETCH(KeyMode, from);
        QFETCH(KeyMode, to);
        QFETCH(QStringList, dealt);
        items->clickOptKeyPos(int(from));
        if (fromFile)
            QCOMPARE(items->LoadPracticeFile(fixture("hello-gbk.txt")).outcome, Outcome::Loaded);
        else
            items->editCharSum(QStringLiteral("100"));
        // Switching re-deals what is there: the file's letters in the new mode, or fresh random
        // items of the same count.
        items->clickOptKeyPos(int(to));
        QCOMPARE(run->run.keyMode(), to);
        QCOMPARE(run->run.practiceItems(), dealt);
        QCOMPARE(items->display().txtCharSum, QString::number(dealt.size()));
        for (int i = 0; i < kKeyModes; ++i)
            QCOMPARE(items->display().OptKeyPosColour[i], i == int(to) ? colours::Red : colours::Black);
    }

    // Once random items replace a file, the file's letters are gone.
    void afterRandomItemsTheFileIsNotDealtAgain()
    {
        QCOMPARE(items->LoadPracticeFile(fixture("hello-gbk.txt")).outcome, Outcome::Loaded);
        items->clickRnd(); // 5 items, the count the file left in the box
        items->clickOptKeyPos(int(KeyMode::LeftHand));
        // Left-hand random items from draws of 0 come out as five "y", and a shuffled reset deals
        // those same five again instead of the file.
        QCOMPARE(run->run.practiceItems(), QStringList(5, "y"));
        items->clickReset(true);
        QCOMPARE(run->run.practiceItems(), QStringList(5, "y"));
    }

    // Circular practice deals the file again at the end of each run, shuffled anew.
    void circularPracticeDealsAgain()
    {
        items->clickOptKeyPos(int(KeyMode::LeftHand));
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("m.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("mmmmm");
        file.close();
        QCOMPARE(items->LoadPracticeFile(file.fileName()).outcome, Outcome::Loaded);
        items->clickReset(true);
        run->run.clickCircal(true);
        run->run.clickStart();
        const int seeds = random->seeds;
        for (int i = 0; i < 5; ++i)
            run->strike({ 'W', 'E' });
        QCOMPARE(random->seeds, seeds + 1);
        QVERIFY(run->run.armed());
        QCOMPARE(run->run.itemCount(), 5);
    }

    // Every practice text that comes with the program deals at least five items for its hands.
    void theShippedTexts_data()
    {
        QTest::addColumn<KeyMode>("mode");
        QTest::addColumn<QString>("path");
        for (KeyMode mode : { KeyMode::BothHands, KeyMode::LeftHand, KeyMode::RightHand }) {
            const QDir folder(QStringLiteral(CHORDLET_ASSETS "/") + practiceFolderName(mode));
            const QStringList names = folder.entryList(QDir::Files);
            QVERIFY(!names.isEmpty());
            for (const QString& name : names)
                QTest::newRow(qPrintable(name)) << mode << folder.filePath(name);
        }
    }
    // The hand is set before the load, so each text is dealt as items for its own hands.
    void theShippedTexts()
    {
        QFETCH(KeyMode, mode);
        QFETCH(QString, path);
        items->clickOptKeyPos(int(mode));
        QCOMPARE(items->LoadPracticeFile(path).outcome, Outcome::Loaded);
        QVERIFY(run->run.itemCount() >= 5);
        QVERIFY(listener.messages.isEmpty());
    }

private:
    // Practice items that draw the given random numbers.
    void useDraws(const QList<double>& draws)
    {
        items.reset();
        random = std::make_unique<platform::testing::ScriptedRandom>(draws);
        items = std::make_unique<PracticeItems>(run->run, *random);
        items->setListener(&listener);
        listener = {};
    }

    std::unique_ptr<RunFixture> run;
    std::unique_ptr<platform::testing::ScriptedRandom> random;
    std::unique_ptr<PracticeItems> items;
    RecordingItemsListener listener;
};

QTEST_GUILESS_MAIN(TestPracticeItems)
#include "tst_practiceitems.moc"
