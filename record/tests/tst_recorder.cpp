// SPDX-License-Identifier: GPL-3.0-or-later
// The practice record: what a run leaves in the file, the summaries, profiles, the failures that
// must never stop practice, and what survives a killed program.
#include "platform/testing/unreadablefiles.h"
#include "record/internal/schema.h"
#include "record/reader.h"
#include "record/recorder.h"
#include "record/recordfile.h"
#include "record/testing/damagedrecord.h"
#include "record/testing/generatedrecord.h"
#include "record/testing/recorddump.h"
#include "record/testing/recordfolder.h"
#include "record/testing/recordquery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <csignal>

using namespace record;
using platform::testing::UnreadableFile;
using record::testing::damageMiddlePages;
using record::testing::generateRecord;
using record::testing::RecordFolder;
using record::testing::scalar;

// What is wrong with a record file.
enum class Fault { Folder, Pipe, LinkToZeroDevice, TableMissing };
// Tests the practice record end to end. A RecordSession opens or makes the SQLite file,
// RunRecorder turns startRun, addStroke, flush and endRun into writes that the session commits on
// its writing thread, and RecordReader reads runs, strokes and summaries back. Each test builds a
// RecordFolder with a manual clock, a manual tick counter and scripted dialogs, so times and
// messages come out exact. waitForWrites must come before the file is read, and processEvents
// before checking signals or messages sent from the writing thread. Damage, locks, permissions and
// a killed child process are made by hand.
Q_DECLARE_METATYPE(Fault)

namespace {

// The readers' checks on window, speed and source rely on these fixed values; only speed changes
// between tests.
RunStart keyRun(int speed = 0)
{
    RunStart run;
    run.window = Window::KeyPractice;
    run.speed = speed;
    run.hands = chords::KeyMode::BothHands;
    run.sourceKind = SourceKind::File;
    run.source = QStringLiteral("hello.txt");
    run.itemCount = 20;
    return run;
}

// A both-hands stroke: `expected` and `typed` two letters each, a '-' where a hand typed nothing.
StoredStroke stroke(
    const QString& expected, const QString& typed, qint64 reactionMs = 400, qint64 spreadMs = 20)
{
    StoredStroke s;
    s.expected = expected;
    s.typed = typed;
    // Correctness is judged on the whole stroke: it is right only when both hands' letters match.
    s.right = expected == typed;
    s.keys = { 'A', 'J', 'K' };
    s.reactionMs = reactionMs;
    s.spreadMs = spreadMs;
    // Only a right stroke finishes an item, and the day summaries' item counts are the sum of this
    // field.
    s.itemsDone = s.right ? 1 : 0;
    // A '-' in typed becomes a null QChar, so that hand's row holds no typed letter and cannot
    // count as a confusion.
    auto letter = [](QChar c) { return c == u'-' ? QChar() : c; };
    // The left hand's chord is A alone, with the 0 filling the unused key; the right hand's chord
    // is J+K, matching keys A+J+K.
    s.letters.append({ chords::Hand::Left, expected[0], letter(typed[0]), { 'A', 0 } });
    s.letters.append({ chords::Hand::Right, expected[1], letter(typed[1]), { 'J', 'K' } });
    return s;
}

// A record of 1,500 strokes, whose middle pages hold strokes; the last day is the clock's.
record::testing::RecordShape smallRecord(const RecordFolder& folder)
{
    record::testing::RecordShape shape;
    // 3 days of 5 runs of 100 strokes makes 1,500 strokes, the count the damaged-read test expects
    // to fall short of.
    shape.days = 3;
    shape.runsPerDay = 5;
    shape.strokesPerRun = 100;
    // Taken in local time so the generated last day is the day the session and the summaries treat
    // as today.
    shape.lastDay = folder.clock.nowUtc().toLocalTime().date();
    return shape;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so it compares unequal to any
    // non-empty expected bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // WriteOnly truncates an existing file, and the result is true only if every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The child of survivesAKilledProgram: records a run's first strokes, hands them over, says so on
// its output and waits to be killed.
int recordAndWaitForTheKill()
{
    // Runs in the child process only; the parent kills it and then reads the file it left.
    platform::testing::ManualWallClock clock;
    platform::testing::ManualTickCounter ticks;
    platform::testing::ScriptedDialogs dialogs;
    RecordSession session(defaultRecordPath(), clock, dialogs.prompts());
    RunRecorder recorder(&session, ticks);
    recorder.startRun(keyRun());
    for (int i = 0; i < 3; ++i) {
        // Ticks advance 1000 before each of the three strokes that get flushed.
        ticks.advance(1000);
        recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
    }
    recorder.flush();
    // Queued but never flushed, so the kill must lose it; the parent expects 3 strokes, not 4.
    recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab"))); // never handed over
    // The flushed batch must be committed before "written" goes out, or the parent could kill the
    // child before the write.
    session.waitForWrites();
    std::printf("written\n");
    std::fflush(stdout);
    // Blocks on stdin to keep the process alive, so the function never returns.
    for (;;)
        std::getchar(); // until the parent kills the process
}

} // namespace

class TestRecord : public QObject {
    Q_OBJECT
private slots:
    void aNewRecordIsMadeAtFirstUse()
    {
        RecordFolder folder;
        // Sessions that are given no explicit path write to defaultRecordPath(), so it must be the
        // folder's path before anything else is checked.
        QCOMPARE(defaultRecordPath(), folder.recordPath());
        // The file must be absent: making it is what open() is tested for here.
        QVERIFY(!QFile::exists(folder.recordPath()));
        RecordSession& session = folder.newSession();
        QVERIFY(session.open());
        QVERIFY(session.recording());
        QVERIFY(folder.dialogs.messages.isEmpty());
        // A new file is stamped with the current SchemaVersion, the same number that newer and
        // older files are judged by.
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("PRAGMA user_version")), SchemaVersion);
        // The first profile is made without asking, and is the current one.
        const QList<Profile> profiles = session.profiles();
        QCOMPARE(profiles.size(), 1);
        QCOMPARE(profiles[0].name, QStringLiteral("默认"));
        QCOMPARE(session.currentProfile(), profiles[0].id);
        RecordConnection connection(folder.recordPath());
        QVERIFY(connection.db().open());
        QSqlQuery query(connection.db());
        // WAL mode is stored in the file itself, so a separate fresh connection reports it;
        // readers and a second writer rely on it.
        QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("wal"));
    }

    void aRunKeepsItsStrokesAndFigures()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        RunRecorder recorder(&session, folder.ticks);
        // Speed 120 is chosen so it can be told apart from keyRun's default of 0.
        recorder.startRun(keyRun(120));
        folder.ticks.advance(1500);
        recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
        folder.ticks.advance(500);
        // A missed item: nothing typed, no keys, and -1 for both reaction and spread.
        StoredStroke missed = stroke(QStringLiteral("cd"), QStringLiteral("--"), -1, -1);
        missed.missed = true;
        missed.keys.clear();
        recorder.addStroke(missed);
        folder.ticks.advance(1000);
        // The run ends having counted 2 items, 1 of them right, at 50 percent accuracy.
        recorder.endRun({ { 2, 1 }, 50.0, std::nullopt, true });
        session.waitForWrites();

        RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        const QList<RunRow> runs = reader.runs(session.currentProfile());
        QCOMPARE(runs.size(), 1);
        const RunRow& run = runs[0];
        QCOMPARE(run.window, Window::KeyPractice);
        QCOMPARE(run.speed, 120);
        QCOMPARE(run.source, QStringLiteral("hello.txt"));
        // The manual clock never moves in this test, so the start time equals its current time.
        QCOMPARE(run.startedAt, folder.clock.nowUtc());
        QVERIFY(run.endedAt.isValid());
        QCOMPARE(run.items, 2);
        QCOMPARE(run.right, 1);
        QCOMPARE(run.accuracy, 50.0);
        // One right item over 3000 ms of practice is a third of an item per second, which is 20
        // per minute.
        QCOMPARE(run.perMinute, 20.0); // not shown: one right item in three seconds
        // Practice time is the tick total since startRun: 1500 + 500 + 1000.
        QCOMPARE(run.practiceMs, 3000);
        QVERIFY(run.finished);
        QVERIFY(run.completed);

        const QList<ReadStroke> strokes = reader.strokes(run.id);
        QCOMPARE(strokes.size(), 2);
        QCOMPARE(strokes[0].seq, 1);
        // atMs is the tick count at the stroke, measured from startRun.
        QCOMPARE(strokes[0].atMs, 1500);
        QCOMPARE(strokes[0].expected, QStringLiteral("ab"));
        QVERIFY(strokes[0].right && !strokes[0].missed);
        QCOMPARE(strokes[0].keys, QStringLiteral("A+J+K"));
        // The first stroke's 400 ms reaction is stored as waitMs instead, because it covers
        // getting ready rather than reacting.
        QCOMPARE(strokes[0].reactionMs, -1); // the first: the learner getting ready
        QCOMPARE(strokes[0].waitMs, 400);
        QCOMPARE(strokes[0].spreadMs, 20);
        QCOMPARE(strokes[1].seq, 2);
        QVERIFY(!strokes[1].right && strokes[1].missed);
        QCOMPARE(strokes[1].reactionMs, -1);
        // The missed stroke's -1 values are kept as given.
        QCOMPARE(strokes[1].spreadMs, -1);
    }

    // The summaries the statistics window opens with are those of the strokes themselves.
    void summariesFollowTheStrokes()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        RunRecorder recorder(&session, folder.ticks);
        recorder.startRun(keyRun());
        recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab"), 300, 10));
        recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("qb"), 500, 30));
        // Flushing splits the strokes into two batches, and the sums below must match a single
        // batch.
        recorder.flush(); // two batches add up like one
        // 60000 ticks pass before the third stroke, which sets the practice time to exactly one
        // minute.
        folder.ticks.advance(60000);
        // Begun over the stroke before; the right hand struck J of its J+K and the left hand a
        // key too many.
        StoredStroke chordFaults = stroke(QStringLiteral("ab"), QStringLiteral("a-"), 700, -1);
        // The overlap marks the whole stroke, so both letters' summaries count it once each.
        chordFaults.overlap = true;
        chordFaults.letters[0].extra = true;
        chordFaults.letters[1].missing = true;
        recorder.addStroke(chordFaults);
        // The day figures below come from the strokes, not from the counts given to endRun.
        recorder.endRun(RunEnd::counted(3, 1));
        session.waitForWrites();

        RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        const qint64 profile = session.currentProfile();
        const QDate today = folder.clock.nowUtc().toLocalTime().date();
        // Today's date is taken from the same local-time clock the session uses, so exactly one
        // day row is expected.
        const QList<DaySummary> days = reader.days(profile, Window::KeyPractice, today, today);
        QCOMPARE(days.size(), 1);
        QCOMPARE(days[0].strokes, 3);
        QCOMPARE(days[0].right, 1);
        // Only the first stroke is right, so only it has itemsDone set: 1 item.
        QCOMPARE(days[0].items, 1);
        QCOMPARE(days[0].practiceMs, 60000);
        // 1 item in 60000 ms of practice gives a speed of 1.0 items per minute.
        QCOMPARE(days[0].speed(), 1.0);
        // Summaries are kept per window, so the Article window has no rows.
        QVERIFY(reader.days(profile, Window::Article, today, today).isEmpty());

        const QList<LetterSummary> letters = reader.letters(profile, Window::KeyPractice);
        QCOMPARE(letters.size(), 2);
        const LetterSummary& a = letters[0]; // left a
        QCOMPARE(a.hand, chords::Hand::Left);
        QCOMPARE(a.letter, QChar(u'a'));
        QCOMPARE(a.keys, QStringLiteral("A"));
        QCOMPARE(a.strokes, 3);
        // The left hand typed a in strokes 1 and 3 and q in stroke 2: 2 right out of 3.
        QCOMPARE(a.right, 2);
        // Only strokes 2 and 3 give reaction times, because the first stroke's reaction became a
        // wait: (500 + 700) / 2 = 600.
        QCOMPARE(a.meanReactionMs, 600.0); // the first stroke's 300 ms were a wait
        // Spreads of 10 and 30 average to 20; the -1 of the third stroke is left out, not counted
        // as a value.
        QCOMPARE(a.meanSpreadMs, 20.0); // the stroke without a spread does not count
        QCOMPARE(a.missing, 0);
        QCOMPARE(a.extra, 1);
        QCOMPARE(a.overlap, 1);
        const LetterSummary& b = letters[1]; // right b: the last stroke's right hand typed nothing
        QCOMPARE(b.hand, chords::Hand::Right);
        QCOMPARE(b.right, 2);
        // The right hand typed nothing in the third stroke, so b gets one missing and is not
        // counted right.
        QCOMPARE(b.missing, 1);
        QCOMPARE(b.extra, 0);
        QCOMPARE(b.overlap, 1);

        const QList<Confusion> confusions = reader.confusions(profile, Window::KeyPractice, 10);
        // The third stroke's right hand has a null typed letter, so it adds no b-to-anything row.
        QCOMPARE(confusions.size(), 1); // a hand that typed nothing confused nothing
        QCOMPARE(confusions[0].expected, QChar(u'a'));
        QCOMPARE(confusions[0].typed, QChar(u'q'));
        QCOMPARE(confusions[0].count, 1);
    }

    // A run that the window leaves keeps what was handed over, and stays unfinished.
    void anAbandonedRunStaysUnfinished()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        {
            // The recorder goes out of scope with the run neither ended nor abandoned, which is
            // how a closing window leaves it.
            RunRecorder recorder(&session, folder.ticks);
            recorder.startRun(keyRun());
            recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
            folder.ticks.advance(2000);
        } // the window closes
        session.waitForWrites();
        RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        // Profile 0 reads the runs of every profile.
        const QList<RunRow> runs = reader.runs(0);
        QCOMPARE(runs.size(), 1);
        QVERIFY(!runs[0].finished);
        QVERIFY(!runs[0].endedAt.isValid());
        // Practice time still counts up to the moment the recorder went, even though the run was
        // never ended.
        QCOMPARE(runs[0].practiceMs, 2000);
        QCOMPARE(reader.strokes(runs[0].id).size(), 1);
    }

    void survivesAKilledProgram()
    {
        RecordFolder folder;
        QProcess child;
        // This same test binary is started again with a flag; main sends it to
        // recordAndWaitForTheKill.
        child.start(
            QCoreApplication::applicationFilePath(), { QStringLiteral("--record-and-wait") });
        QVERIFY(child.waitForStarted());
        // The child prints "written" only after its flushed strokes are committed, so this wait is
        // what orders the kill after the write.
        QVERIFY(child.waitForReadyRead(30000));
        QCOMPARE(child.readLine(), QByteArray("written\n"));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // Exactly the three flushed strokes are kept, and the fourth, queued stroke is lost.
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM strokes")), 3);
        // The run was never ended, so it stays marked unfinished.
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT finished FROM runs")), 0);
        // The daily summary counts the same 3 strokes, showing it was committed together with the
        // strokes.
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT sum(strokes) FROM daily")), 3);
    }

    // A journal beside a file that is no database stays with it; one beside a damaged database
    // is SQLite's to deal with.
    void aDamagedFileIsSetAsideAndANewOneMade_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("journalKept");
        // Not a database at all, so the -wal journal beside it is moved aside together with it.
        QTest::newRow("not a database")
            << QByteArray("This is the learner's shopping list.\n") << true;
        // 16 bytes: the 15-character SQLite magic text plus its terminating NUL.
        QByteArray header("SQLite format 3", 16);
        QTest::newRow("a database with a damaged header")
            << header + QByteArray(4080, '\xA5') << false;
    }
    void aDamagedFileIsSetAsideAndANewOneMade()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, journalKept);
        RecordFolder folder;
        // The record's folder has to exist before the bad file can be put in it.
        QVERIFY(QDir().mkpath(QFileInfo(folder.recordPath()).path()));
        QVERIFY(writeBytes(folder.recordPath(), bytes));
        // A stale journal is placed beside the bad file so the test can see where it ends up.
        QVERIFY(
            writeBytes(folder.recordPath() + QStringLiteral("-wal"), QByteArray("old journal")));

        RecordSession& session = folder.newSession();
        QVERIFY(session.open());
        // One message, the renewed message, tells the learner where the old file went.
        QCOMPARE(folder.dialogs.messages.size(), 1);
        // The set-aside name is the path plus a day and the clock's local time as HHmmss. The day
        // is written out literally, so it matches only while the folder's manual clock starts on
        // that day.
        const QString aside = folder.recordPath() + QStringLiteral(".broken-20260302-")
            + folder.clock.nowUtc().toLocalTime().toString(QStringLiteral("HHmmss"));
        QCOMPARE(folder.dialogs.texts()[0], renewedMessage(aside, folder.recordPath()));
        // The set-aside file holds the exact bytes that were found.
        QCOMPARE(fileBytes(aside), bytes);
        if (journalKept)
            QCOMPARE(fileBytes(aside + QStringLiteral("-wal")), QByteArray("old journal"));
        // Whatever -wal now sits at the record path is not the stale one.
        QVERIFY(!QFile::exists(folder.recordPath() + QStringLiteral("-wal"))
            || fileBytes(folder.recordPath() + QStringLiteral("-wal")) != "old journal");

        // The newly made file takes a run like any other file.
        RunRecorder recorder(&session, folder.ticks);
        recorder.startRun(keyRun());
        recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
        recorder.endRun(RunEnd::counted(1, 1));
        session.waitForWrites();
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM strokes")), 1);
    }

    void aNewerRecordIsLeftAlone()
    {
        RecordFolder folder;
        QVERIFY(folder.newSession().open());
        // The first session is dropped so that its connection no longer holds the file while
        // another connection changes it.
        folder.session.reset();
        {
            RecordConnection connection(folder.recordPath());
            QVERIFY(connection.db().open());
            QSqlQuery query(connection.db());
            // A version one past this program's SchemaVersion.
            QVERIFY(query.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion + 1)));
        }
        // A snapshot of the file, to prove that nothing below writes to it.
        const QByteArray before = fileBytes(folder.recordPath());

        RecordSession& session = folder.newSession();
        // open() refuses a newer file and shows the newer-record message.
        QVERIFY(!session.open());
        QCOMPARE(folder.dialogs.texts(), QStringList { newerMessage(folder.recordPath()) });
        RunRecorder recorder(&session, folder.ticks);
        recorder.startRun(keyRun());
        // With the session refusing, the recorder does not record.
        QVERIFY(!recorder.recording());
        // These calls are still made, to show they leave the file's bytes alone and show no
        // further message.
        recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
        recorder.endRun({});
        session.waitForWrites();
        QCOMPARE(fileBytes(folder.recordPath()), before);
        QCOMPARE(folder.dialogs.messages.size(), 1);

        RecordReader reader(folder.recordPath());
        // The reader refuses the newer file as well.
        QVERIFY(!reader.open());
    }

    // A record written by the first version of the program, with a run of two strokes.
    void anEarlierRecordIsBroughtUpToDate()
    {
        RecordFolder folder;
        // RECORD_TEST_DATA is the folder of test data files; the SQL dump builds a first-version
        // record.
        QVERIFY(record::testing::loadDump(
            folder.recordPath(), QStringLiteral(RECORD_TEST_DATA "/record-v1.sql")));
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("PRAGMA user_version")), 1);

        RecordSession& session = folder.newSession();
        QVERIFY(session.open());
        QVERIFY(folder.dialogs.messages.isEmpty());
        // The upgrade to SchemaVersion happens on open, with no message shown.
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("PRAGMA user_version")), SchemaVersion);
        // What was there stays, and the new columns read as nothing found.
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM strokes")), 2);
        // Columns added by the upgrade read as zero or empty for the old strokes.
        QCOMPARE(
            scalar(folder.recordPath(),
                QStringLiteral("SELECT count(*) FROM strokes WHERE overlap = 0"
                               " AND missing_keys = '' AND extra_keys = '' AND intended = ''")),
            2);
        // The letter summary keeps its totals across the upgrade.
        QCOMPARE(scalar(folder.recordPath(),
                     QStringLiteral("SELECT strokes + missing + extra + overlap FROM letters")),
            48);
        // A table added by the upgrade starts empty.
        QCOMPARE(
            scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM keyboard_checks")), 0);
        QCOMPARE(session.profiles().size(), 1);

        // And the run goes on being recorded into it.
        RunRecorder recorder(&session, folder.ticks);
        recorder.startRun(keyRun());
        recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
        recorder.endRun(RunEnd::counted(1, 1));
        session.waitForWrites();
        // The 2 old strokes plus the 1 new stroke.
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM strokes")), 3);
    }

    void aReadOnlyRecordGoesUnrecorded_data()
    {
        QTest::addColumn<bool>("folderToo");
        QTest::newRow("the file") << false;
        QTest::newRow("the folder") << true;
    }
    void aReadOnlyRecordGoesUnrecorded()
    {
        QFETCH(bool, folderToo);
        RecordFolder folder;
        QVERIFY(folder.newSession().open());
        folder.session.reset();
        // Either the record file itself or its folder is made read-only.
        const QString marked
            = folderToo ? QFileInfo(folder.recordPath()).path() : folder.recordPath();
        const auto permissions = QFile::permissions(marked);
        // Everyone may read. The folder also keeps owner execute, so the file inside can still be
        // reached.
        QVERIFY(QFile::setPermissions(marked,
            QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther
                | (folderToo ? QFile::ExeOwner : QFile::Permissions())));

        RecordSession& session = folder.newSession();
        // A read-only record makes open() fail, and the message names the read-only reason.
        QVERIFY(!session.open());
        QCOMPARE(folder.dialogs.texts(),
            QStringList {
                notWritableMessage(folder.recordPath(), QStringLiteral("文件或文件夹是只读的")) });
        // No default profile is made for a record that cannot be written.
        QVERIFY(session.profiles().isEmpty()); // and asks nothing more of the learner
        QCOMPARE(folder.dialogs.messages.size(), 1);
        // Permissions are put back so the folder is writable again afterwards.
        QVERIFY(QFile::setPermissions(marked, permissions));
    }

    // A write that fails halfway through practice (the disk fills, the file goes): one message,
    // and practice goes on without recording.
    void aFailedWriteStopsRecordingWithOneMessage()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        RunRecorder recorder(&session, folder.ticks);
        recorder.startRun(keyRun());
        recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
        recorder.flush();
        // The first stroke is committed before the damage below.
        session.waitForWrites();
        {
            RecordConnection other(folder.recordPath());
            QVERIFY(other.db().open());
            QSqlQuery query(other.db());
            // Dropping the table from a second connection makes the session's next stroke write
            // fail.
            QVERIFY(query.exec(QStringLiteral("DROP TABLE strokes")));
        }
        // Several more writes follow the failure, and all of them must together give a single
        // message.
        recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
        recorder.flush();
        recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
        recorder.endRun({});
        session.waitForWrites();
        // The writing thread's failure reaches this thread as a queued event, so events must be
        // handled first.
        QCoreApplication::processEvents(); // the writing thread's word reaches this thread
        QVERIFY(!session.recording());
        QCOMPARE(folder.dialogs.messages.size(), 1);
        QVERIFY(folder.dialogs.texts()[0].startsWith(QStringLiteral("练习记录写入失败")));
        recorder.startRun(keyRun());
        // Once recording has stopped, later runs are not recorded either.
        QVERIFY(!recorder.recording());
    }

    void failuresReadAsTheLearnersWords_data()
    {
        QTest::addColumn<QString>("code");
        // The text SQLite would give; the reason must not depend on it where a code is present.
        QTest::addColumn<QString>("text"); // SQLite's
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only") << "8"
                                   << "attempt to write a readonly database"
                                   << "文件或文件夹是只读的";
        QTest::newRow("full disk") << "13"
                                   << "database or disk is full"
                                   << "磁盘已满";
        // An extended code keeps its primary code in the low byte, so 13 | 256 counts as a full
        // disk even with empty text.
        QTest::newRow("extended full") << QString::number(13 | (1 << 8)) << ""
                                       << "磁盘已满";
        QTest::newRow("damaged") << "11"
                                 << "database disk image is malformed"
                                 << "文件已损坏";
        QTest::newRow("no database") << "26"
                                     << "file is not a database"
                                     << "不是练习记录文件";
        // With code 1, the table's name is taken from SQLite's text.
        QTest::newRow("a table missing") << "1"
                                         << "no such table: profiles"
                                         << "文件缺少数据表 profiles";
        // Likewise, the column's name is taken from SQLite's text.
        QTest::newRow("a column missing") << "1"
                                          << "table strokes has no column named overlap"
                                          << "文件缺少数据列 overlap";
        // Code 1 with text matching neither pattern gets the general reason.
        QTest::newRow("another fault of the tables") << "1"
                                                     << "some SQLite text"
                                                     << "文件的内容与程序不符";
        // An error with no native code falls back to the general reason.
        QTest::newRow("Qt's own, without a code") << ""
                                                  << "Parameter count mismatch"
                                                  << "文件无法读写";
    }
    void failuresReadAsTheLearnersWords()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        // The fourth argument is the native error code as text, which is what failureReason reads.
        const QSqlError error(QStringLiteral("driver"), text, QSqlError::StatementError, code);
        QCOMPARE(failureReason(error), reason);
    }

    // What is wrong with a record that cannot be used is said in the learner's words, never in
    // SQLite's or Qt's (which said "参数数量不匹配" of a missing table).
    void aRecordThatCannotBeUsedSaysWhatIsWrong_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << Fault::Folder << "不是普通文件";
        QTest::newRow("a named pipe") << Fault::Pipe << "不是普通文件";
        QTest::newRow("a link to /dev/zero") << Fault::LinkToZeroDevice << "不是普通文件";
        QTest::newRow("a table missing") << Fault::TableMissing << "文件缺少数据表 profiles";
    }
    void aRecordThatCannotBeUsedSaysWhatIsWrong()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, reason);
        RecordFolder folder;
        const QString path = folder.recordPath();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        switch (fault) {
        // A directory takes the place of the record file.
        case Fault::Folder: QVERIFY(QDir().mkdir(path)); break;
        case Fault::Pipe:
            QVERIFY(platform::testing::makeUnreadableFile(UnreadableFile::Pipe, path, 0));
            break;
        case Fault::LinkToZeroDevice:
            QVERIFY(
                platform::testing::makeUnreadableFile(UnreadableFile::LinkToZeroDevice, path, 0));
            break;
        // A real record is made first, and then one of its tables is dropped.
        case Fault::TableMissing: {
            QVERIFY(folder.newSession().open());
            folder.session.reset();
            RecordConnection other(path);
            QVERIFY(other.db().open());
            QSqlQuery query(other.db());
            QVERIFY(query.exec(QStringLiteral("DROP TABLE profiles")));
            break;
        }
        }
        // Messages from making the record are cleared, so only the next opening's message is
        // compared.
        folder.dialogs.clear();
        RecordSession& session = folder.newSession();
        QVERIFY(!session.open());
        QCOMPARE(folder.dialogs.texts(), QStringList { notWritableMessage(path, reason) });
        RecordReader reader(path);
        // The reader may refuse to open or may open and then fail to read profiles; either way it
        // must end in a failed status.
        QVERIFY(!reader.open() || (reader.profiles().isEmpty() && !reader.status().ok()));
        // The reader reports the same reason text that the session's message shows.
        QCOMPARE(reader.status().message(), reason);
    }

    // Three pages damaged in the middle of the file, where nothing reads at opening: SQLite's
    // quick check finds them, and the file is set aside with one message.
    void aRecordDamagedInTheMiddleIsSetAsideAtOpening()
    {
        RecordFolder folder;
        // An empty message means the record was generated without error.
        QCOMPARE(generateRecord(folder.recordPath(), smallRecord(folder)).message(), QString());
        QVERIFY(damageMiddlePages(folder.recordPath()));
        const QByteArray damaged = fileBytes(folder.recordPath());

        RecordSession& session = folder.newSession();
        // Opening still succeeds, because it sets the damaged file aside and makes a new one.
        QVERIFY(session.open());
        const QString aside = folder.recordPath() + QStringLiteral(".broken-20260302-")
            + folder.clock.nowUtc().toLocalTime().toString(QStringLiteral("HHmmss"));
        QCOMPARE(
            folder.dialogs.texts(), QStringList { renewedMessage(aside, folder.recordPath()) });
        // The set-aside copy is the damaged file as it was, byte for byte.
        QCOMPARE(fileBytes(aside), damaged);
        RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        // The new file has no runs, but it does have a freshly made profile.
        QCOMPARE(reader.runCount(0), 0);
        QCOMPARE(session.profiles().size(), 1);
    }

    // Damage that a read finds after the record was opened: the read fails and says so (no
    // "0 strokes" for a run of many), and the session sets the file aside and records on into a
    // new one.
    void damageFoundByAReadIsSaidAndTheFileSetAside()
    {
        RecordFolder folder;
        QCOMPARE(generateRecord(folder.recordPath(), smallRecord(folder)).message(), QString());
        RecordSession& session = folder.newSession();
        // The session opens before the damage, so its opening check cannot see it.
        QVERIFY(session.open());
        QVERIFY(damageMiddlePages(folder.recordPath()));

        RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        int strokes = 0;
        // forEachStroke returns false on the damage, after having visited some of the strokes.
        QVERIFY(!reader.forEachStroke([&](qint64, const ReadStroke&) { ++strokes; }));
        // The reader stopped short, so a partial count is never mistaken for the whole.
        QVERIFY(strokes < 1500);
        QCOMPARE(reader.status().message(), QStringLiteral("文件已损坏"));
        QVERIFY(reader.damaged());

        session.noticeDamage();
        // The second notice must not set aside the new file or show a second message.
        session.noticeDamage(); // the same damage found twice is set aside once
        session.waitForWrites();
        QCoreApplication::processEvents();
        QCOMPARE(folder.dialogs.messages.size(), 1);
        QVERIFY(folder.dialogs.texts()[0].startsWith(QStringLiteral("练习记录文件已损坏")));
        RunRecorder recorder(&session, folder.ticks);
        recorder.startRun(keyRun());
        recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
        recorder.endRun({ 1, 1, {}, {} });
        session.waitForWrites();
        // Recording goes on into the new file, which holds only this run's stroke.
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM strokes")), 1);
        QVERIFY(QFile::exists(folder.recordPath() + QStringLiteral(".broken-20260302-")
            + folder.clock.nowUtc().toLocalTime().toString(QStringLiteral("HHmmss"))));
    }

    // Damage that a write finds halfway through practice: the file is set aside with one message,
    // and the runs that follow are recorded into a new one.
    void damageFoundByAWriteSetsTheFileAside()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        RunRecorder recorder(&session, folder.ticks);
        recorder.startRun(keyRun());
        recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
        recorder.flush();
        session.waitForWrites();
        {
            // The strokes' table pointed at the pages of the runs' table, as damage to the
            // file's first page would leave it.
            RecordConnection other(folder.recordPath());
            QVERIFY(other.db().open());
            QSqlQuery query(other.db());
            // Lets sqlite_master be written, which is how the table's root page can be pointed
            // elsewhere.
            QVERIFY(query.exec(QStringLiteral("PRAGMA writable_schema = ON")));
            QVERIFY(query.exec(QStringLiteral(
                "UPDATE sqlite_master SET rootpage = (SELECT rootpage FROM sqlite_master"
                " WHERE name = 'runs') WHERE name = 'strokes'")));
            // The schema version must go up so that the session's connection rereads the changed
            // schema.
            QVERIFY(query.exec(QStringLiteral("PRAGMA schema_version")) && query.next());
            const int version = query.value(0).toInt();
            query.finish();
            QVERIFY(query.exec(QStringLiteral("PRAGMA schema_version = %1").arg(version + 1)));
        }
        // These writes meet the redirected table, and that failure is treated as damage.
        recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
        recorder.flush();
        recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
        recorder.endRun({ 3, 3, {}, {} });
        session.waitForWrites();
        QCoreApplication::processEvents();
        QCOMPARE(folder.dialogs.messages.size(), 1);
        const QString aside = folder.recordPath() + QStringLiteral(".broken-20260302-")
            + folder.clock.nowUtc().toLocalTime().toString(QStringLiteral("HHmmss"));
        QCOMPARE(folder.dialogs.texts()[0], renewedMessage(aside, folder.recordPath()));
        QVERIFY(QFile::exists(aside));
        // Unlike a plain write failure, damage leaves the session recording, now into a new file.
        QVERIFY(session.recording());

        recorder.startRun(keyRun());
        recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
        recorder.endRun({ 1, 1, {}, {} });
        session.waitForWrites();
        // Only the run after the damage is in the new file; the run in progress at that moment is
        // not carried over.
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM runs")), 1);
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM strokes")), 1);
        // The later run adds no message.
        QCOMPARE(folder.dialogs.messages.size(), 1);
    }

    // The learner's data folder deleted while the program runs: the runs practised afterwards go
    // to a record made again in its place, which says so once, and a later start finds them. A
    // run that was going on when the folder went stays in the file that went.
    void aRecordDeletedWhileRunningIsMadeAgain()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        RunRecorder recorder(&session, folder.ticks);
        // Two whole runs, to show that earlier finished runs are in the file that goes.
        for (int run = 0; run < 2; ++run) {
            recorder.startRun(keyRun());
            recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
            recorder.endRun({ 1, 1, {}, {} });
        }
        // A third run is left going, with one stroke committed.
        recorder.startRun(keyRun());
        recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
        recorder.flush();
        session.waitForWrites();
        // Deletes the folder, taking the record file and its side files with it.
        QVERIFY(QDir(QFileInfo(folder.recordPath()).path()).removeRecursively());

        recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
        // This stroke and the end of the third run belong to the file that went, not the remade
        // one.
        recorder.endRun({ 2, 2, {}, {} });
        // The spy is made after the deletion, so it only catches signals from the remade record.
        QSignalSpy changed(&session, &RecordSession::recordChanged);
        // Two runs of two strokes each give the 2 runs and 4 strokes counted below.
        for (int run = 0; run < 2; ++run) {
            recorder.startRun(keyRun());
            recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("qb")));
            recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
            recorder.endRun({ 1, 1, {}, {} });
            session.waitForWrites();
            QCoreApplication::processEvents();
        }
        // The remade message is shown only once over both runs.
        QCOMPARE(folder.dialogs.texts(), QStringList { remadeMessage(folder.recordPath()) });
        QVERIFY(session.recording());
        QVERIFY(!changed.isEmpty()); // the statistics read the new record
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM runs")), 2);
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM strokes")), 4);

        // A fresh session finds the remade file with both runs under its current profile.
        RecordSession& later = folder.newSession();
        QVERIFY(later.open());
        RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        QCOMPARE(reader.runs(later.currentProfile()).size(), 2);
    }

    // A record that the learner keeps from being written can still be read, and reading it
    // changes nothing.
    void aReadOnlyRecordCanStillBeRead_data()
    {
        QTest::addColumn<bool>("folderToo");
        QTest::newRow("the file") << false;
        QTest::newRow("the folder") << true;
    }
    void aReadOnlyRecordCanStillBeRead()
    {
        QFETCH(bool, folderToo);
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        // Kept so the reader's current profile can be checked against it.
        const qint64 profile = session.currentProfile();
        {
            RunRecorder recorder(&session, folder.ticks);
            recorder.startRun(keyRun());
            recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
            recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("qb")));
            recorder.endRun({ 2, 1, {}, {} });
        }
        // No session or connection remains to write while the file is read-only.
        folder.session.reset();
        const QString marked
            = folderToo ? QFileInfo(folder.recordPath()).path() : folder.recordPath();
        const auto permissions = QFile::permissions(marked);
        QVERIFY(QFile::setPermissions(marked,
            QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther
                | (folderToo ? QFile::ExeOwner : QFile::Permissions())));
        // A snapshot taken after the permissions change, to show that reading changes nothing.
        const QByteArray before = fileBytes(folder.recordPath());

        RecordReader reader(folder.recordPath());
        // All reads happen while the file is read-only, before the permissions are put back.
        const bool opened = reader.open().ok();
        const QList<RunRow> runs = reader.runs(0);
        const std::optional<qint64> current = reader.currentProfile();
        const qsizetype strokes = runs.isEmpty() ? -1 : reader.strokes(runs[0].id).size();
        // Permissions are restored before any check, because a failing QVERIFY returns at once and
        // would leave them unwritable.
        QVERIFY(QFile::setPermissions(marked, permissions));
        QVERIFY(opened);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(strokes, 2);
        QCOMPARE(current, profile);
        QVERIFY(reader.status().ok());
        // Reading left the file's bytes exactly as they were.
        QCOMPARE(fileBytes(folder.recordPath()), before);
    }

    // Which failed read-only openings may read the file alone: only where SQLite could not make
    // its side files for want of a writable folder, and no -wal holds pages the file lacks.
    void aRecordIsReadWithoutItsSideFilesOnlyWhereThatIsWhole_data()
    {
        // Each row pairs an error code, whether the folder is writable, the -wal's contents, and
        // whether reading without side files is allowed.
        QTest::addColumn<int>("code"); // SQLite's, of the failed opening
        QTest::addColumn<bool>("folderWritable");
        QTest::addColumn<QByteArray>("wal"); // the -wal beside it; null: none
        QTest::addColumn<bool>("whole");
        // SQLite's read-only code 8 with extended code 6 in the upper byte: the
        // read-only-directory case.
        const int readOnlyDirectory = 8 | (6 << 8);
        QTest::newRow("read-only folder") << readOnlyDirectory << false << QByteArray() << true;
        // 14 is SQLite's cannot-open code; a zero-length -wal holds no pages, so the file alone is
        // whole.
        QTest::newRow("cannot open, empty -wal") << 14 << false << QByteArray("") << true;
        // A non-empty -wal may hold pages the main file lacks, so reading the file alone is
        // refused.
        QTest::newRow("pages in the -wal")
            << readOnlyDirectory << false << QByteArray("pages") << false;
        // With a writable folder, missing side files cannot be the cause, so the failure is not
        // excused.
        QTest::newRow("writable folder") << readOnlyDirectory << true << QByteArray() << false;
        // 11 is SQLite's damaged-database code, which is never read around.
        QTest::newRow("damaged") << 11 << false << QByteArray() << false;
    }
    void aRecordIsReadWithoutItsSideFilesOnlyWhereThatIsWhole()
    {
        QFETCH(int, code);
        QFETCH(bool, folderWritable);
        QFETCH(QByteArray, wal);
        QFETCH(bool, whole);
        RecordFolder folder;
        QVERIFY(folder.newSession().open());
        folder.session.reset();
        const QString path = folder.recordPath();
        // Removes any -wal the first session left, so each row starts from its own.
        QFile::remove(path + QStringLiteral("-wal"));
        // A null array means no -wal at all; an empty array means a zero-length one.
        if (!wal.isNull()) {
            QFile file(path + QStringLiteral("-wal"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(wal), wal.size());
        }
        const QString marked = QFileInfo(path).path();
        const auto permissions = QFile::permissions(marked);
        if (!folderWritable)
            QVERIFY(QFile::setPermissions(marked, QFile::ReadOwner | QFile::ExeOwner));
        // Only the native code is filled in, which is what mayReadUnchanging reads.
        const QSqlError error(
            QString(), QString(), QSqlError::StatementError, QString::number(code));
        const bool may = mayReadUnchanging(path, error);
        // Restored before comparing, so a failed comparison cannot leave the folder locked.
        QVERIFY(QFile::setPermissions(marked, permissions));
        QCOMPARE(may, whole);
    }

    // Another program holds the record's write lock as the program starts: no window waits for
    // it, and what is practised meanwhile is written once the lock is let go. (Were the opening
    // to wait here, the lock this thread holds would never be let go in time, and the run lost.)
    void aLockedRecordIsWaitedForInTheBackground()
    {
        RecordFolder folder;
        QVERIFY(folder.newSession().open());
        folder.session.reset();
        RecordConnection other(folder.recordPath());
        QVERIFY(other.db().open());
        QSqlQuery lock(other.db());
        // BEGIN IMMEDIATE takes the write lock and holds it until the ROLLBACK below.
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));

        RecordSession& session = folder.newSession();
        // Returns without waiting for the lock; the session counts as recording straight away.
        session.openInBackground();
        QVERIFY(session.recording());
        RunRecorder recorder(&session, folder.ticks);
        recorder.startRun(keyRun());
        // The run is taken while the lock is still held, and its writes wait their turn.
        QVERIFY(recorder.recording());
        recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
        recorder.endRun({ 1, 1, {}, {} });
        // The lock is released only after the run has ended, so nothing could have been written
        // before this point.
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));

        session.waitForWrites();
        QCoreApplication::processEvents();
        // Waiting for a lock is not a failure, so no message is shown.
        QVERIFY(folder.dialogs.messages.isEmpty());
        QVERIFY(session.recording());
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM strokes")), 1);
    }

    // Names as the record keeps them (record::profileName), however they are given.
    void profileNamesAreKeptAsOneLine()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        // The override is dropped, the tab becomes a space, and the trailing newline is trimmed.
        const std::optional<qint64> added
            = session.addProfile(QStringLiteral("\u202e笔记本\t键盘\n"));
        QVERIFY(added);
        // A rename goes through the same rules: the leading space and trailing CR LF are trimmed.
        QVERIFY(session.renameProfile(session.currentProfile(), QStringLiteral(" 台式机\r\n")));
        const QList<Profile> profiles = session.profiles();
        QCOMPARE(profiles.size(), 2);
        // The renamed first profile is listed before the one added later.
        QCOMPARE(profiles[0].name, QStringLiteral("台式机"));
        QCOMPARE(profiles[1].name, QStringLiteral("笔记本 键盘"));
    }

    // Two programs recording into one file at once (here two sessions, each with its own
    // connection and thread): every stroke of both is kept.
    void twoProgramsRecordTogether()
    {
        RecordFolder folder;
        RecordSession& first = folder.newSession();
        // A second session on the same path, with its own connection and writing thread.
        RecordSession second(folder.recordPath(), folder.clock, folder.dialogs.prompts());
        RunRecorder one(&first, folder.ticks);
        RunRecorder two(&second, folder.ticks);
        one.startRun(keyRun());
        two.startRun(keyRun());
        // 20 batches of 50 strokes per recorder: 1000 each, 2000 in all.
        for (int batch = 0; batch < 20; ++batch) {
            for (int i = 0; i < 50; ++i) {
                one.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
                two.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
            }
            one.flush();
            two.flush();
        }
        one.endRun({});
        two.endRun({});
        first.waitForWrites();
        second.waitForWrites();
        QVERIFY(folder.dialogs.messages.isEmpty());
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM strokes")), 2000);
        // Each recorder's updates to the daily summary add up, so none is lost to the other.
        QCOMPARE(
            scalar(folder.recordPath(), QStringLiteral("SELECT sum(strokes) FROM daily")), 2000);
        // The second session made no profile of its own.
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM profiles")), 1);
    }

    void runsBelongToTheCurrentProfile()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        const qint64 first = session.currentProfile();
        const std::optional<qint64> laptop = session.addProfile(QStringLiteral("笔记本键盘"));
        QVERIFY(laptop);
        // A second profile with the same name is refused and returns no id.
        QVERIFY(!session.addProfile(QStringLiteral("笔记本键盘"))); // names are unique
        QVERIFY(session.setCurrentProfile(*laptop));
        RunRecorder recorder(&session, folder.ticks);
        recorder.startRun(keyRun());
        // An empty run is enough to show which profile it goes to.
        recorder.endRun({});
        // Renaming a profile that is not current is allowed.
        QVERIFY(session.renameProfile(first, QStringLiteral("台式机")));
        session.waitForWrites();

        // The choice outlives the program.
        RecordSession& again = folder.newSession();
        QVERIFY(again.open());
        // The current profile is read back from the file by a new session.
        QCOMPARE(again.currentProfile(), *laptop);
        const QList<Profile> profiles = again.profiles();
        QCOMPARE(profiles,
            (QList<Profile> {
                { first, QStringLiteral("台式机") }, { *laptop, QStringLiteral("笔记本键盘") } }));
        RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        // The run went to the profile that was current when it started.
        QCOMPARE(reader.runs(*laptop).size(), 1);
        QCOMPARE(reader.runs(first).size(), 0);
    }

    // Another program on the same record (here a second session) chooses another profile: the
    // next run or keyboard check of this one goes to it, and this session's current profile
    // follows.
    void aProfileChosenElsewhereIsFollowed_data()
    {
        QTest::addColumn<bool>("check"); // else a run
        QTest::newRow("a run") << false;
        QTest::newRow("a keyboard check") << true;
    }
    void aProfileChosenElsewhereIsFollowed()
    {
        QFETCH(bool, check);
        RecordFolder folder;
        RecordSession& here = folder.newSession();
        const qint64 first = here.currentProfile();
        RecordSession elsewhere(folder.recordPath(), folder.clock, folder.dialogs.prompts());
        const std::optional<qint64> laptop = elsewhere.addProfile(QStringLiteral("笔记本键盘"));
        QVERIFY(laptop);
        QVERIFY(elsewhere.setCurrentProfile(*laptop));
        // The other session's choice is not seen until a run or check begins here.
        QCOMPARE(here.currentProfile(), first); // nothing here has begun since

        RunRecorder recorder(&here, folder.ticks);
        if (check) {
            // A keyboard check with one J+K row marked right.
            here.recordKeyboardCheck({ { { 'J', 'K' }, { 'J', 'K' }, true } });
        } else {
            recorder.startRun(keyRun());
            recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
            recorder.endRun({ 1, 1, {}, {} });
        }
        here.waitForWrites();
        // Starting the run or check picked up the profile chosen elsewhere.
        QCOMPARE(here.currentProfile(), *laptop);
        const QString table = check ? QStringLiteral("keyboard_checks") : QStringLiteral("runs");
        QCOMPARE(scalar(folder.recordPath(),
                     QStringLiteral("SELECT count(*) FROM %1 WHERE profile_id = %2")
                         .arg(table)
                         .arg(*laptop)),
            1);
        // Exactly one row overall, so nothing went to the old profile as well.
        QCOMPARE(
            scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM %1").arg(table)), 1);
        QVERIFY(folder.dialogs.messages.isEmpty());
    }

    // The window system's thread hears that the record changed once what changed it is written:
    // a run's end, a run left with its window, a keyboard check; not a run's strokes alone.
    void theRecordSaysWhenItChanged_data()
    {
        // 0 ended, 1 abandoned, 2 keyboard check, 3 flush only.
        QTest::addColumn<int>("ending"); // 0 ended, 1 left, 2 a keyboard check, 3 strokes only
        QTest::addColumn<int>("told");
        QTest::newRow("a run ended") << 0 << 1;
        QTest::newRow("a run left") << 1 << 1;
        QTest::newRow("a keyboard check") << 2 << 1;
        QTest::newRow("strokes of a run going on") << 3 << 0;
    }
    void theRecordSaysWhenItChanged()
    {
        QFETCH(int, ending);
        QFETCH(int, told);
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        QVERIFY(session.open());
        // The spy is made after open(), so only what follows is counted.
        QSignalSpy changed(&session, &RecordSession::recordChanged);
        RunRecorder recorder(&session, folder.ticks);
        if (ending == 2) {
            session.recordKeyboardCheck({ { { 'J', 'K' }, { 'J', 'K' }, true } });
        } else {
            recorder.startRun(keyRun());
            recorder.addStroke(stroke(QStringLiteral("ab"), QStringLiteral("ab")));
            if (ending == 0)
                recorder.endRun({ 1, 1, {}, {} });
            else if (ending == 1)
                recorder.abandonRun();
            else
                recorder.flush();
        }
        session.waitForWrites();
        // The signal is queued to this thread, so nothing arrives before its events are handled.
        QCOMPARE(changed.size(), 0); // on the window system's thread, when it handles its events
        QCoreApplication::processEvents();
        QCOMPARE(changed.size(), told);
        if (ending == 3)
            recorder.abandonRun();
    }

    // A long list is read a page at a time, the latest run first.
    void runsAreReadAPageAtATime_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("offset");
        // Each entry is minutes after the first run, latest first.
        QTest::addColumn<QList<int>>("started"); // minutes after the first run, in order
        QTest::addColumn<bool>("everyProfile"); // read with profile 0
        for (const bool every : { false, true }) {
            const char* whose = every ? ", every profile" : ", one profile";
            // A limit of -1 reads every run.
            QTest::addRow("all%s", whose) << -1 << 0 << QList<int> { 4, 3, 2, 1, 0 } << every;
            QTest::addRow("first page%s", whose) << 2 << 0 << QList<int> { 4, 3 } << every;
            QTest::addRow("middle page%s", whose) << 2 << 2 << QList<int> { 2, 1 } << every;
            // Offset 4 of 5 runs leaves a page of just one.
            QTest::addRow("last, short page%s", whose) << 2 << 4 << QList<int> { 0 } << every;
            // An offset at the end gives an empty page, not an error.
            QTest::addRow("past the end%s", whose) << 2 << 5 << QList<int> {} << every;
        }
    }
    void runsAreReadAPageAtATime()
    {
        QFETCH(int, limit);
        QFETCH(int, offset);
        QFETCH(QList<int>, started);
        QFETCH(bool, everyProfile);
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        const QDateTime first = folder.clock.nowUtc();
        RunRecorder recorder(&session, folder.ticks);
        for (int minute = 0; minute < 5; ++minute) {
            // Each run starts one minute after the one before.
            folder.clock.set(first.addSecs(60 * minute));
            recorder.startRun(keyRun());
            // Empty runs are enough to give start times.
            recorder.endRun({});
        }
        // Added after the runs, so it has none, and reading every profile gives the same five.
        const std::optional<qint64> other = session.addProfile(QStringLiteral("另一个"));
        QVERIFY(other);
        session.waitForWrites();

        RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        const qint64 profile = session.currentProfile();
        QList<int> minutes;
        for (const RunRow& run : reader.runs(everyProfile ? 0 : profile, limit, offset))
            minutes << int(first.secsTo(run.startedAt) / 60);
        QCOMPARE(minutes, started);
        QCOMPARE(reader.runCount(profile), 5);
        QCOMPARE(reader.runCount(0), 5);
        // A profile with no runs counts 0.
        QCOMPARE(reader.runCount(*other), 0);
    }

    // Without a file there is nothing to read, and reading makes none.
    void readingAMissingRecord()
    {
        RecordFolder folder;
        RecordReader reader(folder.recordPath());
        // A missing file opens without error, as an empty record.
        QVERIFY(reader.open());
        QVERIFY(reader.runs(0).isEmpty());
        QCOMPARE(reader.runCount(0), 0);
        QVERIFY(reader.profiles().isEmpty());
        // Reading did not create the file.
        QVERIFY(!QFile::exists(folder.recordPath()));
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The flag makes this process the killed child of survivesAKilledProgram instead of running
    // the tests.
    if (argc == 2 && qstrcmp(argv[1], "--record-and-wait") == 0)
        return recordAndWaitForTheKill();
    TestRecord test;
    // Arguments go on to QTest, so test names and options work as usual.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recorder.moc"
