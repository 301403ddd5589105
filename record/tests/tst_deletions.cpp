// SPDX-License-Identifier: GPL-3.0-or-later
// Deleting a run or a profile: what the run added to the summaries goes with it, so that the
// summaries read as if it had never been practised; the run being practised stays.
#include "record/keyboardchecks.h"
#include "record/reader.h"
#include "record/recorder.h"
#include "record/testing/recorddump.h"
#include "record/testing/recordfolder.h"
#include "record/testing/recordquery.h"

#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

using namespace record;
using record::testing::RecordFolder;
using record::testing::scalar;

namespace {

// Every row of the summaries, as text.
QStringList summaries(const QString& path)
{
    QStringList rows;
    RecordConnection connection(path);
    if (!connection.db().open())
        return { QStringLiteral("cannot open") };
    QSqlQuery query(connection.db());
    for (const QString& sql : {
             QStringLiteral("SELECT * FROM daily ORDER BY 1, 2, 3"),
             QStringLiteral("SELECT * FROM letters ORDER BY 1, 2, 3, 4"),
             QStringLiteral("SELECT * FROM confusions ORDER BY 1, 2, 3, 4, 5"),
         }) {
        query.exec(sql);
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < query.record().count(); ++i)
                fields << query.value(i).toString();
            rows << fields.join(u',');
        }
    }
    return rows;
}

// A run's strokes as one kind of practice records them.
struct RunKind {
    RunStart start;
    QList<StoredStroke> strokes;
    RunEnd end;
};

StoredStroke keyStroke(QChar left, QChar right, QChar typedRight, qint64 reactionMs)
{
    StoredStroke stroke;
    stroke.right = typedRight == right;
    stroke.reactionMs = reactionMs;
    stroke.spreadMs = 20;
    stroke.itemsDone = stroke.right;
    stroke.keys = { 'A', 'J', 'K' };
    stroke.letters.append({ chords::Hand::Left, left, left, { 'A', 0 } });
    stroke.letters.append({ chords::Hand::Right, right, typedRight, { 'J', 'K' }, !stroke.right });
    return stroke;
}

RunKind keyRun(int speed)
{
    RunKind run;
    run.start.hands = chords::KeyMode::BothHands;
    run.start.speed = speed;
    run.start.itemCount = 4;
    run.strokes = { keyStroke(u'a', u'b', u'b', 900), keyStroke(u'a', u'b', u'q', 400),
        keyStroke(u'c', u'd', u'd', 500) };
    if (speed > 0) {
        StoredStroke missed;
        missed.missed = true;
        missed.letters.append({ chords::Hand::Left, u'e', {}, { 'E', 0 } });
        run.strokes.append(missed);
    }
    run.end = { { 2, 2 }, std::nullopt, std::nullopt, false };
    return run;
}

RunKind articleRun()
{
    RunKind run;
    run.start.window = Window::Article;
    run.start.codeKind = codetables::CodeKind::Shuangpin;
    run.start.sourceKind = SourceKind::Article;
    run.start.itemCount = 2;
    StoredStroke first;
    first.expected = QStringLiteral("中 |vs|");
    first.typed = QStringLiteral("vx");
    first.codeKept = 0;
    first.reactionMs = 1200;
    first.letters.append({ chords::Hand::Left, u'v', u'v', { 'V', 0 } });
    first.letters.append({ chords::Hand::Right, u's', u'x', { 'M', 'K' } });
    StoredStroke second = first;
    second.typed = QStringLiteral("vs");
    second.right = true;
    second.itemsDone = 1;
    second.reactionMs = 600;
    second.letters[1].typed = u's';
    run.strokes = { first, second };
    run.end = { { 1, 1 }, std::nullopt, 30.0, false };
    return run;
}

void practise(RecordFolder& folder, RecordSession& session, const RunKind& run)
{
    RunRecorder recorder(&session, folder.ticks);
    recorder.startRun(run.start);
    for (const StoredStroke& stroke : run.strokes) {
        folder.ticks.advance(700);
        recorder.addStroke(stroke);
    }
    recorder.endRun(run.end);
    session.waitForWrites();
}

qint64 lastRun(const QString& path)
{
    return scalar(path, QStringLiteral("SELECT max(id) FROM runs"));
}

// Another Chordlet on the same record, in a process of its own: the child of
// practisingElsewhere. It practises a run of three strokes and says so; told to go on, it strikes
// two more, ends the run and says how many messages it showed; or it waits to be killed.
int practiseInAnotherProgram()
{
    platform::testing::ManualWallClock clock;
    platform::testing::ManualTickCounter ticks;
    platform::testing::ScriptedDialogs dialogs;
    RecordSession session(defaultRecordPath(), clock, dialogs.prompts());
    RunRecorder recorder(&session, ticks);
    recorder.startRun(keyRun(0).start);
    for (int i = 0; i < 3; ++i) {
        ticks.advance(1000);
        recorder.addStroke(keyStroke(u'a', u'b', u'b', 500));
    }
    recorder.flush();
    session.waitForWrites();
    std::printf("practising\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line); // "go on", or the parent kills this process first
    for (int i = 0; i < 2; ++i) {
        ticks.advance(1000);
        recorder.addStroke(keyStroke(u'a', u'b', u'b', 500));
    }
    recorder.endRun(RunEnd::counted(5, 5));
    session.waitForWrites();
    QCoreApplication::processEvents();
    std::printf("ended, %d messages\n", int(dialogs.messages.size()));
    return 0;
}

// A child practising a run in the record of the folder; the run is written once this returns.
class PractisingElsewhere {
public:
    bool start()
    {
        m_child.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--practise-in-another-program") });
        return m_child.waitForStarted() && m_child.waitForReadyRead(30000)
            && m_child.readLine() == "practising\n";
    }
    // Strikes two more strokes and ends the run: what the child said.
    QByteArray goOnAndEnd()
    {
        m_child.write("go on\n");
        m_child.closeWriteChannel();
        if (!m_child.waitForFinished(30000) || m_child.exitCode() != 0)
            return "failed";
        return m_child.readAll();
    }
    bool kill()
    {
        ::kill(pid_t(m_child.processId()), SIGKILL);
        return m_child.waitForFinished(30000) && m_child.exitStatus() == QProcess::CrashExit;
    }

private:
    QProcess m_child;
};

} // namespace

class TestDeletions : public QObject {
    Q_OBJECT
private slots:
    // A run practised and deleted leaves the summaries as those of a record where it never was.
    void aDeletedRunLeavesNoTrace_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("free practice") << 0;
        QTest::newRow("fixed speed, an item missed") << 1;
        QTest::newRow("an article") << 2;
    }
    void aDeletedRunLeavesNoTrace()
    {
        QFETCH(int, kind);
        const RunKind runs[] = { keyRun(0), keyRun(60), articleRun() };
        RecordFolder without;
        practise(without, without.newSession(), keyRun(0));
        practise(without, *without.session, articleRun());
        RecordFolder with;
        practise(with, with.newSession(), keyRun(0));
        practise(with, *with.session, articleRun());
        practise(with, *with.session, runs[kind]);
        const qint64 deleted = lastRun(with.recordPath());
        QVERIFY(summaries(with.recordPath()) != summaries(without.recordPath()));

        QVERIFY(with.session->deleteRun(deleted).ok());
        QCOMPARE(summaries(with.recordPath()), summaries(without.recordPath()));
        QCOMPARE(scalar(with.recordPath(),
                     QStringLiteral("SELECT count(*) FROM strokes WHERE run_id = %1").arg(deleted)),
            0);
        QCOMPARE(scalar(with.recordPath(), QStringLiteral("SELECT count(*) FROM runs")), 2);
    }

    // The runs of a record of version 2, brought up to date, deleted one by one: the summaries
    // empty out exactly, so what each stroke counted for was read back right.
    void everyRunOfAnEarlierRecordDeleted()
    {
        RecordFolder folder;
        QVERIFY(record::testing::loadDump(
            folder.recordPath(), QStringLiteral(RECORD_TEST_DATA "/record-v2.sql")));
        RecordSession& session = folder.newSession();
        QVERIFY(session.open());
        for (qint64 run = 1; run <= 6; ++run)
            QVERIFY(session.deleteRun(run).ok());
        QCOMPARE(summaries(folder.recordPath()), QStringList {});
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM strokes")), 0);
    }

    void theRunBeingPractisedIsNotDeleted()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        RunRecorder recorder(&session, folder.ticks);
        recorder.startRun(keyRun(0).start);
        recorder.addStroke(keyStroke(u'a', u'b', u'b', 500));
        recorder.flush();
        session.waitForWrites();
        const DeleteResult refused = session.deleteRun(lastRun(folder.recordPath()));
        QCOMPARE(refused.message(), RunInProgressMessage);
        recorder.endRun(RunEnd::counted(1, 1));
        session.waitForWrites();
        QVERIFY(session.deleteRun(lastRun(folder.recordPath())).ok());
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM runs")), 0);

        // A run left unfinished when its window closed is no longer being practised.
        recorder.startRun(keyRun(0).start);
        recorder.addStroke(keyStroke(u'a', u'b', u'b', 500));
        recorder.abandonRun();
        session.waitForWrites();
        QVERIFY(session.deleteRun(lastRun(folder.recordPath())).ok());
        QCOMPARE(summaries(folder.recordPath()), QStringList {});
    }

    // Another session does not delete a run this one is still writing; were its rows taken
    // from behind the program's back, what comes after would go nowhere.
    void aRunDeletedElsewhereTakesNoMoreStrokes()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        RunRecorder recorder(&session, folder.ticks);
        recorder.startRun(keyRun(0).start);
        recorder.addStroke(keyStroke(u'a', u'b', u'b', 500));
        recorder.flush();
        session.waitForWrites();
        const qint64 run = lastRun(folder.recordPath());
        RecordSession other(folder.recordPath(), folder.clock, folder.dialogs.prompts());
        QCOMPARE(other.deleteRun(run).message(), RunInProgressMessage);
        {
            RecordConnection behindItsBack(folder.recordPath());
            QVERIFY(behindItsBack.db().open());
            QSqlQuery query(behindItsBack.db());
            for (const char* sql : { "DELETE FROM strokes", "DELETE FROM open_runs",
                     "DELETE FROM runs", "DELETE FROM daily", "DELETE FROM letters" })
                QVERIFY2(query.exec(QLatin1String(sql)), sql);
        }
        recorder.addStroke(keyStroke(u'a', u'b', u'b', 500));
        recorder.endRun(RunEnd::counted(2, 2));
        session.waitForWrites();
        QCoreApplication::processEvents();
        QVERIFY(session.recording());
        QVERIFY(folder.dialogs.messages.isEmpty());
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM strokes")), 0);
        QCOMPARE(summaries(folder.recordPath()), QStringList {});
    }

    // The race of two programs on one record: a run that another Chordlet practises is not
    // deleted, nor its profile, and a run begun meanwhile gets an id of its own; the two runs
    // take each their own strokes and time, and neither program meets a conflict.
    void aRunPractisedInAnotherProgramIsNotDeleted()
    {
        RecordFolder folder;
        PractisingElsewhere other;
        QVERIFY(other.start());
        const QString path = folder.recordPath();
        const qint64 elsewhere = lastRun(path);
        RecordSession& session = folder.newSession();
        QCOMPARE(session.deleteRun(elsewhere).message(), RunInProgressMessage);
        QCOMPARE(session.deleteProfile(session.currentProfile()).message(), RunInProgressMessage);
        QCOMPARE(scalar(path, QStringLiteral("SELECT count(*) FROM strokes")), 3);

        RunRecorder recorder(&session, folder.ticks);
        recorder.startRun(keyRun(0).start);
        folder.ticks.advance(700);
        recorder.addStroke(keyStroke(u'c', u'd', u'd', 500));
        recorder.flush();
        session.waitForWrites();
        const qint64 here = lastRun(path);
        QVERIFY(here != elsewhere);
        QCOMPARE(other.goOnAndEnd(), QByteArray("ended, 0 messages\n"));
        folder.ticks.advance(300);
        recorder.endRun(RunEnd::counted(1, 1));
        session.waitForWrites();
        QCoreApplication::processEvents();
        QVERIFY(folder.dialogs.messages.isEmpty());
        const auto ofRun = [&](const char* what, qint64 run) {
            return scalar(path, QStringLiteral("SELECT %1 WHERE run_id = %2").arg(what).arg(run));
        };
        QCOMPARE(ofRun("count(*) FROM strokes", elsewhere), 5);
        QCOMPARE(ofRun("count(*) FROM strokes", here), 1);
        QCOMPARE(
            scalar(path, QStringLiteral("SELECT active_ms FROM runs WHERE id = %1").arg(elsewhere)),
            5000);
        QCOMPARE(scalar(path, QStringLiteral("SELECT active_ms FROM runs WHERE id = %1").arg(here)),
            1000);
        QCOMPARE(scalar(path, QStringLiteral("SELECT sum(practice_ms) FROM daily")), 6000);
        QCOMPARE(scalar(path, QStringLiteral("SELECT sum(strokes) FROM daily")), 6);

        // Ended there, it is no longer being practised.
        QVERIFY(session.deleteRun(elsewhere).ok());
        QCOMPARE(scalar(path, QStringLiteral("SELECT sum(practice_ms) FROM daily")), 1000);
    }

    // A run whose program was killed while practising it is not in progress.
    void aRunOfAProgramThatDiedIsNotInProgress()
    {
        RecordFolder folder;
        PractisingElsewhere other;
        QVERIFY(other.start());
        const qint64 left = lastRun(folder.recordPath());
        QVERIFY(other.kill());
        RecordSession& session = folder.newSession();
        QVERIFY(session.deleteRun(left).ok());
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM strokes")), 0);
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM open_runs")), 0);
    }

    // The id of a deleted run, or of a keyboard check deleted with its profile, is never given
    // again: an earlier export, or a program that still holds it, can never take a new one for it.
    void aDeletedIdIsNeverGivenAgain()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        const QString path = folder.recordPath();
        practise(folder, session, keyRun(0));
        practise(folder, session, keyRun(0));
        const qint64 deleted = lastRun(path);
        QVERIFY(session.deleteRun(deleted).ok());
        practise(folder, session, keyRun(0));
        QCOMPARE(lastRun(path), deleted + 1);

        const std::optional<qint64> laptop = session.addProfile(QStringLiteral("笔记本键盘"));
        QVERIFY(laptop && session.setCurrentProfile(*laptop));
        session.recordKeyboardCheck({ CheckedCombination { { 'A', 'J' }, { 'A', 'J' }, true } });
        session.waitForWrites();
        const qint64 check = scalar(path, QStringLiteral("SELECT max(id) FROM keyboard_checks"));
        QVERIFY(session.deleteProfile(*laptop).ok());
        session.recordKeyboardCheck({ CheckedCombination { { 'A', 'J' }, { 'A', 'J' }, true } });
        session.waitForWrites();
        QCOMPARE(scalar(path, QStringLiteral("SELECT max(id) FROM keyboard_checks")), check + 1);
    }

    // A run whose stored time and stroke times are absurd (a file changed behind the program's
    // back) is deleted at once: its time is taken as no longer than a run can last, its strokes'
    // times too, so that no sum overflows, and only the days it can have spanned lose practice.
    void aRunWithAbsurdStoredTimesIsDeleted()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        const QString path = folder.recordPath();
        practise(folder, session, keyRun(0));
        const qint64 absurd = lastRun(path);
        folder.clock.advance(qint64(60) * 24 * 3600 * 1000);
        practise(folder, session, keyRun(0));
        {
            RecordConnection behindItsBack(path);
            QVERIFY(behindItsBack.db().open());
            QSqlQuery query(behindItsBack.db());
            QVERIFY(query.exec(
                QStringLiteral("UPDATE runs SET active_ms = 10000000000000 WHERE id = %1")
                    .arg(absurd)));
            QVERIFY(
                query.exec(QStringLiteral("UPDATE strokes SET spread_ms = 9000000000000000000,"
                                          " reaction_ms = 9000000000000000000 WHERE run_id = %1")
                               .arg(absurd)));
        }
        QVERIFY(session.deleteRun(absurd).ok());
        RecordConnection connection(path);
        QVERIFY(connection.db().open());
        QSqlQuery days(connection.db());
        QVERIFY(days.exec(QStringLiteral("SELECT day, strokes, practice_ms FROM daily")));
        QVERIFY(days.next());
        QCOMPARE(days.value(0).toString(), QStringLiteral("2026-05-01"));
        QCOMPARE(days.value(1).toLongLong(), 3);
        QCOMPARE(days.value(2).toLongLong(), 3 * 700);
        QVERIFY(!days.next());
        QCOMPARE(
            scalar(path,
                QStringLiteral("SELECT count(*) FROM letters WHERE typeof(spread_sum) <> 'integer'"
                               " OR typeof(reaction_sum) <> 'integer'")),
            0);
    }

    void aProfileGoesWithEverythingOfIt()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        const qint64 first = session.currentProfile();
        const std::optional<qint64> laptop = session.addProfile(QStringLiteral("笔记本键盘"));
        QVERIFY(laptop);
        practise(folder, session, keyRun(0));
        QVERIFY(session.setCurrentProfile(*laptop));
        practise(folder, session, articleRun());
        session.recordKeyboardCheck({ CheckedCombination { { 'A', 'J' }, { 'A', 'J' }, true } });
        session.waitForWrites();
        const QStringList firstOnly = [&] {
            QStringList rows;
            for (const QString& row : summaries(folder.recordPath())) {
                if (row.startsWith(QString::number(first) + u','))
                    rows << row;
            }
            return rows;
        }();

        QVERIFY(session.deleteProfile(*laptop).ok());
        QCOMPARE(session.currentProfile(), first);
        QCOMPARE(session.profiles(), (QList<Profile> { { first, QStringLiteral("默认") } }));
        QCOMPARE(summaries(folder.recordPath()), firstOnly);
        for (const char* table : { "runs", "keyboard_checks", "keyboard_check_results" }) {
            const qint64 rows
                = scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM %1").arg(table));
            QCOMPARE(rows, qstrcmp(table, "runs") == 0 ? 1 : 0);
        }
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM strokes")), 3);

        // The last profile too: a new first profile is made for what comes next.
        QVERIFY(session.deleteProfile(first).ok());
        QCOMPARE(session.profiles().size(), 1);
        QCOMPARE(session.currentProfile(), session.profiles()[0].id);
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM runs")), 0);
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--practise-in-another-program") == 0)
        return practiseInAnotherProgram();
    TestDeletions test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_deletions.moc"
