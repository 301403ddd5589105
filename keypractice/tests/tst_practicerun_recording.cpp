// SPDX-License-Identifier: GPL-3.0-or-later
// What the key practice run leaves in the practice record: its strokes with their keys, times and
// spreads, missed fixed-speed items, its end, and nothing of a demonstration.
#include "record/reader.h"
#include "record/recorder.h"
#include "record/testing/recordfolder.h"
#include "runfixture.h"

#include <QTest>

#include <algorithm>

using namespace keypractice;
using record::testing::RecordFolder;

namespace {

constexpr int A = 'A', K = 'K', L = 'L', Q = 'Q';

struct RecordedRun : RunFixture {
    RecordedRun() { run.setRecorder(&recorder); }

    // Keys down at the given event times, then up.
    void strikeAt(const QList<std::pair<int, quint64>>& keys)
    {
        for (const auto& [key, time] : keys)
            run.keyDown(key, time);
        for (const auto& [key, time] : keys)
            run.keyUp(key);
    }
    QList<record::RunRow> runs()
    {
        folder.session->waitForWrites();
        record::RecordReader reader(folder.recordPath());
        return reader.open() ? reader.runs(0) : QList<record::RunRow> {};
    }
    QList<record::ReadStroke> strokes(qint64 runId)
    {
        record::RecordReader reader(folder.recordPath());
        return reader.open() ? reader.strokes(runId) : QList<record::ReadStroke> {};
    }

    RecordFolder folder;
    record::RecordSession& session = folder.newSession();
    record::RunRecorder recorder { &session, ticks };
};

} // namespace

class TestRunRecording : public QObject {
    Q_OBJECT
private slots:
    void strokesOfAFreeRun()
    {
        RecordedRun f;
        f.start(chords::KeyMode::BothHands, QStringList(5, QStringLiteral("ab")));
        f.ticks.advance(700);
        f.strikeAt({ { A, 5000 }, { K, 5030 }, { L, 5060 } }); // a with A, b with K+L
        f.ticks.advance(400);
        f.strikeAt({ { Q, 9000 }, { K, 9010 } }); // q, and K alone types k: both wrong
        f.ticks.advance(300);
        f.strikeAt({ { A, 9500 } }); // the right hand strikes nothing
        f.run.clickEndExe();

        const QList<record::RunRow> runs = f.runs();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].window, record::Window::KeyPractice);
        QCOMPARE(record::storedText(runs[0].hands), QStringLiteral("both"));
        QCOMPARE(runs[0].speed, 0);
        QCOMPARE(record::storedText(runs[0].sourceKind), QStringLiteral("random"));
        QCOMPARE(runs[0].itemCount, 5);
        QCOMPARE(runs[0].items, 1);
        QCOMPARE(runs[0].right, 1);
        QVERIFY(runs[0].finished);
        QVERIFY(!runs[0].completed);
        // Free practice shows no accuracy: one right stroke of three. Its speed as shown: one
        // item in the 0.7 s since the first key.
        QCOMPARE(runs[0].accuracy, 100.0 / 3);
        QCOMPARE(runs[0].perMinute, 60000.0 / 700);

        const QList<record::ReadStroke> strokes = f.strokes(runs[0].id);
        QCOMPARE(strokes.size(), 3);
        QCOMPARE(strokes[0].expected, QStringLiteral("ab"));
        QCOMPARE(strokes[0].typed, QStringLiteral("ab"));
        QVERIFY(strokes[0].right);
        QCOMPARE(strokes[0].keys, QStringLiteral("A+K+L"));
        // The item appeared when the run started: the time to the first key was a wait.
        QCOMPARE(strokes[0].reactionMs, -1);
        QCOMPARE(strokes[0].waitMs, 700);
        QCOMPARE(strokes[0].spreadMs, 60);
        QCOMPARE(strokes[0].atMs, 0); // the first key started the run's clock
        QCOMPARE(strokes[1].typed, QStringLiteral("qk"));
        QVERIFY(!strokes[1].right);
        QCOMPARE(strokes[1].reactionMs, 400); // the same item again, shown anew
        QCOMPARE(strokes[1].spreadMs, 10);
        QCOMPARE(strokes[1].atMs, 400);
        QCOMPARE(strokes[2].typed, QStringLiteral("a-"));
        QCOMPARE(strokes[2].keys, QStringLiteral("A"));
        QCOMPARE(strokes[2].spreadMs, 0);

        // The letters as each hand typed them, with the keys that type them.
        record::RecordReader reader(f.folder.recordPath());
        QVERIFY(reader.open());
        const QList<record::LetterSummary> letters
            = reader.letters(f.session.currentProfile(), record::Window::KeyPractice);
        QCOMPARE(letters.size(), 2);
        QCOMPARE(letters[0].letter, QChar(u'a'));
        QCOMPARE(letters[0].keys, QStringLiteral("A"));
        QCOMPARE(letters[0].right, 2);
        QCOMPARE(letters[1].letter, QChar(u'b'));
        QCOMPARE(letters[1].keys, QStringLiteral("K+L"));
        QCOMPARE(letters[1].right, 1);
        const QList<record::Confusion> confusions
            = reader.confusions(f.session.currentProfile(), record::Window::KeyPractice, 5);
        QCOMPARE(confusions.size(), 2); // a → q by the left hand, b → k by the right
    }

    // Each stroke is recorded with its own quality, whether or not the verdict line is on:
    // nothing of the stroke before carries over to the next.
    void theQualityOfEachStroke_data()
    {
        QTest::addColumn<bool>("verdictLine");
        QTest::newRow("verdict line off") << false;
        QTest::newRow("verdict line on") << true;
    }
    void theQualityOfEachStroke()
    {
        QFETCH(bool, verdictLine);
        RecordedRun f;
        f.run.clickVerdict(verdictLine);
        f.start(chords::KeyMode::BothHands, QStringList(5, QStringLiteral("ab"))); // A with K+L
        f.strikeAt({ { Q, 100 }, { K, 110 } }); // the left hand off, the right one key short
        f.strikeAt({ { A, 200 }, { K, 200 }, { L, 200 }, { Q, 200 } }); // Q too many
        f.strikeAt({ { A, 300 }, { K, 300 }, { L, 300 } }); // right
        f.run.clickEndExe();

        const QList<record::ReadStroke> strokes = f.strokes(f.runs().value(0).id);
        QCOMPARE(strokes.size(), 3);
        // Each hand says what it left out and what it struck beyond: Q for A, no L.
        QCOMPARE(strokes[0].missingKeys, QStringLiteral("A+L"));
        QCOMPARE(strokes[0].extraKeys, QStringLiteral("Q"));
        QCOMPARE(strokes[0].intended, QStringLiteral("A+K+L"));
        QCOMPARE(strokes[1].missingKeys, QString());
        QCOMPARE(strokes[1].extraKeys, QStringLiteral("Q"));
        QCOMPARE(strokes[1].intended, QStringLiteral("A+K+L"));
        for (const QString& keys :
            { strokes[2].missingKeys, strokes[2].extraKeys, strokes[2].intended })
            QCOMPARE(keys, QString());
    }

    // S of the last stroke still held, D+V+M struck for nm: the stroke is kept with the keys
    // struck, begun over the one before, and n and m are charged that, not a miss. A key of the
    // last stroke let go and struck again within it (O of d) makes no stroke of its own.
    void strokesOverTheOneBeforeKeepTheirKeys()
    {
        RecordedRun f;
        f.start(chords::KeyMode::BothHands, { "sj", "nm", "dd", "ab", "ab" });
        const int S = 'S', J = 'J', D = 'D', V = 'V', M = 'M', O = 'O', U = 'U';
        f.run.keyDown(S, 100);
        f.run.keyDown(J, 110);
        f.run.keyUp(J); // sj, right; S still held
        f.run.keyDown(D, 200);
        f.run.keyDown(V, 210);
        f.run.keyDown(M, 230);
        f.run.keyUp(S);
        f.run.keyUp(D); // nm, right, begun over sj
        f.run.keyUp(V);
        f.run.keyUp(M);
        f.run.keyDown(D, 400); // d by the left hand's key, d by the right hand's O+U
        f.run.keyDown(O, 410);
        f.run.keyDown(U, 420);
        f.run.keyUp(O); // dd, right
        f.run.keyDown(O, 460); // O again while U is held: still that stroke's
        f.run.keyUp(U);
        f.run.keyUp(D);
        f.run.keyUp(O);
        QCOMPARE(f.run.rightCount(), 3);
        f.run.clickEndExe();

        const QList<record::RunRow> runs = f.runs();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].accuracy, 100.0);
        const QList<record::ReadStroke> strokes = f.strokes(runs[0].id);
        QCOMPARE(strokes.size(), 3);
        QCOMPARE(strokes[1].keys, QStringLiteral("D+V+M"));
        QCOMPARE(strokes[1].typed, QStringLiteral("nm"));
        QVERIFY(strokes[1].right);
        QVERIFY(strokes[1].overlap);
        QCOMPARE(strokes[1].missingKeys, QString());
        QCOMPARE(strokes[1].spreadMs, 30);
        QCOMPARE(strokes[2].keys, QStringLiteral("D+O+U"));
        QVERIFY(!strokes[2].overlap);

        record::RecordReader reader(f.folder.recordPath());
        QVERIFY(reader.open());
        for (const record::LetterSummary& letter :
            reader.letters(f.session.currentProfile(), record::Window::KeyPractice)) {
            QCOMPARE(letter.right, letter.strokes);
            QCOMPARE(letter.missing, 0);
            const bool begunOver = letter.letter == u'n' || letter.letter == u'm';
            QCOMPARE(letter.overlap, begunOver ? 1 : 0);
        }
    }

    void oneHandItemsAndTheirSource()
    {
        RecordedRun f;
        f.run.setPracticeItems(chords::KeyMode::RightHand, QStringList(5, QStringLiteral("b")),
            { record::SourceKind::File, QStringLiteral("right.txt") });
        f.run.clickStart();
        f.strike({ K, L });
        f.run.clickEndExe();
        const QList<record::RunRow> runs = f.runs();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(record::storedText(runs[0].hands), QStringLiteral("right"));
        QCOMPARE(record::storedText(runs[0].sourceKind), QStringLiteral("file"));
        QCOMPARE(runs[0].source, QStringLiteral("right.txt"));
        const QList<record::ReadStroke> strokes = f.strokes(runs[0].id);
        QCOMPARE(strokes.size(), 1);
        QCOMPARE(strokes[0].expected, QStringLiteral("b"));
        QCOMPARE(strokes[0].typed, QStringLiteral("b"));
        QVERIFY(strokes[0].right);
    }

    // In fixed-speed practice an item whose time passes without a stroke is a missed one.
    void missedItemsOfAFixedSpeedRun()
    {
        RecordedRun f;
        f.fixedSpeed(60); // an item a second
        f.start(chords::KeyMode::BothHands, { "ab", "cd", "ef", "gh", "ij" });
        f.strike({ A, K, L });
        f.pass(1000); // "ab" struck: nothing missed
        f.pass(1000); // "cd" missed
        f.pass(1000); // "ef" missed
        f.run.clickEndExe();
        const QList<record::RunRow> runs = f.runs();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].speed, 60);
        const QList<record::ReadStroke> strokes = f.strokes(runs[0].id);
        QCOMPARE(strokes.size(), 3);
        QVERIFY(strokes[0].right && !strokes[0].missed);
        for (int i : { 1, 2 }) {
            QVERIFY(strokes[i].missed);
            QVERIFY(!strokes[i].right);
            QCOMPARE(strokes[i].typed, QStringLiteral("--"));
            QCOMPARE(strokes[i].reactionMs, -1);
            QCOMPARE(strokes[i].keys, QString());
        }
        QCOMPARE(strokes[1].expected, QStringLiteral("cd"));
        QCOMPARE(strokes[2].expected, QStringLiteral("ef"));
        QCOMPARE(strokes[2].atMs, 3000);
    }

    void aDemonstrationIsNotRecorded()
    {
        RecordedRun f;
        f.fixedSpeed(60);
        f.run.setPracticeItems(chords::KeyMode::BothHands, QStringList(5, QStringLiteral("ab")));
        f.run.clickShow();
        for (int i = 0; i < 7; ++i)
            f.pass(1000);
        QVERIFY(!f.run.running());
        QVERIFY(f.runs().isEmpty());
    }

    void aRunLeftBeforeItsFirstKeyIsNotRecorded()
    {
        RecordedRun f;
        f.start(chords::KeyMode::BothHands, QStringList(5, QStringLiteral("ab")));
        f.run.clickEndExe();
        QVERIFY(f.runs().isEmpty());
    }

    void closingTheWindowKeepsTheRunUnfinished()
    {
        RecordedRun f;
        f.start(chords::KeyMode::BothHands, QStringList(5, QStringLiteral("ab")));
        f.strike({ A, K, L });
        f.ticks.advance(1500);
        f.run.endForClose();
        const QList<record::RunRow> runs = f.runs();
        QCOMPARE(runs.size(), 1);
        QVERIFY(!runs[0].finished);
        QCOMPARE(runs[0].practiceMs, 1500);
        QCOMPARE(f.strokes(runs[0].id).size(), 1);
        // The counts as the window showed them, and figures from them.
        QCOMPARE(runs[0].items, 1);
        QCOMPARE(runs[0].right, 1);
        QCOMPARE(runs[0].accuracy, 100.0);
        QCOMPARE(runs[0].perMinute, 40.0);
        QVERIFY(f.listener.reports.isEmpty());
    }

    // A fixed-speed run of five items, an item a second: the last stays a second period, and the
    // run is recorded with the items the window counted, its accuracy as shown and a speed of
    // right items a minute. Its time, and the day's, is the items' own periods: not the second
    // period of the last item, which the run only waits out.
    void aFixedSpeedRunCountsAsTheWindow_data()
    {
        QTest::addColumn<QString>("struck"); // the item of each period: r right, w wrong, - none
        QTest::addColumn<int>("periods");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("right");
        QTest::addColumn<double>("accuracy");
        QTest::addColumn<bool>("completed");
        QTest::newRow("all five right, to the end") << "rrrrr" << 6 << 5 << 5 << 100.0 << true;
        QTest::newRow("two passed without a stroke") << "r-rr-" << 6 << 5 << 3 << 60.0 << true;
        QTest::newRow("a wrong stroke and a right one on an item")
            << "rwrrr" << 6 << 5 << 4 << 80.0 << true;
        QTest::newRow("stopped in the third period") << "rr" << 2 << 2 << 2 << 100.0 << false;
        QTest::newRow("stopped in the last item's second period")
            << "rrrr-" << 5 << 5 << 4 << 80.0 << true;
    }
    void aFixedSpeedRunCountsAsTheWindow()
    {
        QFETCH(QString, struck);
        QFETCH(int, periods);
        QFETCH(int, items);
        QFETCH(int, right);
        QFETCH(double, accuracy);
        QFETCH(bool, completed);
        RecordedRun f;
        f.fixedSpeed(60);
        f.start(chords::KeyMode::BothHands, QStringList(5, QStringLiteral("ab")));
        // The first key starts the timing.
        for (int period = 0; period < periods; ++period) {
            const QChar item = period < struck.size() ? struck[period] : QChar(u'-');
            if (item != u'-')
                f.strike(item == u'w' ? QList<int> { Q, K, L } : QList<int> { A, K, L });
            f.pass(1000);
        }
        if (f.run.running())
            f.run.clickEndExe();
        const QList<record::RunRow> runs = f.runs();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].items, items);
        QCOMPARE(runs[0].right, right);
        QCOMPARE(runs[0].accuracy, accuracy);
        const qint64 practised = std::min(periods, 5) * 1000;
        QCOMPARE(runs[0].practiceMs, practised);
        QCOMPARE(runs[0].perMinute, right * 60000.0 / double(practised));
        QCOMPARE(runs[0].completed, completed);
        record::RecordReader reader(f.folder.recordPath());
        QVERIFY(reader.open());
        const QList<record::DaySummary> days = reader.days(f.session.currentProfile(),
            record::Window::KeyPractice, QDate(2000, 1, 1), QDate(2100, 1, 1));
        QCOMPARE(days.size(), 1);
        QCOMPARE(days[0].practiceMs, practised);
    }

    // The figures of the two runs: six items at 60 a minute all right is 60 a minute over
    // six seconds; ten at 40 a minute with three right is
    // 12 a minute over 15 seconds. A flush while the run waits out the last period adds nothing.
    void aFixedSpeedRunsTimeIsItsItemsPeriods_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("rightOnes");
        QTest::addColumn<qint64>("practised");
        QTest::addColumn<double>("perMinute");
        QTest::newRow("6 at 60, all right") << 60 << 6 << 6 << qint64(6000) << 60.0;
        QTest::newRow("10 at 40, three right") << 40 << 10 << 3 << qint64(15000) << 12.0;
    }
    void aFixedSpeedRunsTimeIsItsItemsPeriods()
    {
        QFETCH(int, speed);
        QFETCH(int, items);
        QFETCH(int, rightOnes);
        RecordedRun f;
        f.fixedSpeed(speed);
        f.start(chords::KeyMode::BothHands, QStringList(items, QStringLiteral("ab")));
        const quint32 period = quint32(60000 / speed);
        for (int i = 0; i <= items; ++i) {
            if (i < rightOnes)
                f.strike({ A, K, L });
            if (i == items) {
                // The last item's second period: its strokes go to the record meanwhile.
                f.ticks.advance(period / 2);
                f.recorder.flush();
                f.pass(period - period / 2);
            } else {
                f.pass(period);
            }
        }
        QVERIFY(!f.run.running());
        const QList<record::RunRow> runs = f.runs();
        QCOMPARE(runs.size(), 1);
        QTEST(runs[0].practiceMs, "practised");
        QTEST(runs[0].perMinute.value_or(-1), "perMinute");
    }

    // The time before the first key and before a stroke after a pause counts in no figure.
    void theWaitBeforeTheFirstKeyIsNoReaction()
    {
        RecordedRun f;
        f.start(chords::KeyMode::LeftHand, QStringList(6, QStringLiteral("a")));
        for (const int ms : { 8000, 400, 500, 450, 6000, 420 }) {
            f.ticks.advance(quint32(ms));
            f.strike({ A });
        }
        const QList<record::RunRow> runs = f.runs();
        QCOMPARE(runs.size(), 1);
        QList<qint64> reactions, waits;
        for (const record::ReadStroke& stroke : f.strokes(runs[0].id)) {
            reactions << stroke.reactionMs;
            waits << stroke.waitMs;
        }
        QCOMPARE(reactions, (QList<qint64> { -1, 400, 500, 450, -1, 420 }));
        QCOMPARE(waits, (QList<qint64> { 8000, -1, -1, -1, 6000, -1 }));
        record::RecordReader reader(f.folder.recordPath());
        QVERIFY(reader.open());
        const QList<record::LetterSummary> letters
            = reader.letters(f.session.currentProfile(), record::Window::KeyPractice);
        QCOMPARE(letters.size(), 1);
        QCOMPARE(letters[0].strokes, 6);
        QCOMPARE(letters[0].meanReactionMs, (400 + 500 + 450 + 420) / 4.0);
    }

    // The report comes when a run ends and no circular practice follows.
    void theRunIsReported_data()
    {
        QTest::addColumn<bool>("circular");
        QTest::addColumn<int>("reports");
        QTest::newRow("a run that ends") << false << 1;
        QTest::newRow("circular practice goes on") << true << 0;
    }
    void theRunIsReported()
    {
        QFETCH(bool, circular);
        QFETCH(int, reports);
        RecordedRun f;
        f.run.setCircularAvailable(true);
        f.run.clickCircal(circular);
        f.start(chords::KeyMode::RightHand, QStringList(5, QStringLiteral("b")));
        for (int i = 0; i < 5; ++i) {
            f.ticks.advance(500);
            f.strike({ K, L });
        }
        f.folder.session->waitForWrites();
        QCoreApplication::processEvents();
        QCOMPARE(f.listener.reports.size(), reports);
        if (reports == 0)
            return;
        QCOMPARE(f.listener.reports[0].title, QStringLiteral("本次练习完成: 5 个"));
        QCOMPARE(f.listener.reports[0].figures[1].thisRun, QStringLiteral("100%"));
    }
};

QTEST_GUILESS_MAIN(TestRunRecording)
#include "tst_practicerun_recording.moc"
