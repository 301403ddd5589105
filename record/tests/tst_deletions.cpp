// SPDX-License-Identifier: GPL-3.0-or-later
// Deleting a run or a profile: what the run added to the summaries goes with it, so that the
// summaries read as if it had never been practised; the run being practised stays.
#include "record/keyboardchecks.h"
#include "record/reader.h"
#include "record/recorder.h"
#include "record/testing/recorddump.h"
#include "record/testing/recordfolder.h"
#include "record/testing/recordquery.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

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
    QList<Stroke> strokes;
    RunEnd end;
};

Stroke keyStroke(QChar left, QChar right, QChar typedRight, qint64 reactionMs)
{
    Stroke stroke;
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
        Stroke missed;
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
    Stroke first;
    first.expected = QStringLiteral("中 |vs|");
    first.typed = QStringLiteral("vx");
    first.codeKept = 0;
    first.reactionMs = 1200;
    first.letters.append({ chords::Hand::Left, u'v', u'v', { 'V', 0 } });
    first.letters.append({ chords::Hand::Right, u's', u'x', { 'M', 'K' } });
    Stroke second = first;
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
    for (const Stroke& stroke : run.strokes) {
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
        QCOMPARE(refused.error, RunInProgressMessage);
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

    // Another program deletes a run this one is still writing: what comes after goes nowhere.
    void aRunDeletedElsewhereTakesNoMoreStrokes()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        RunRecorder recorder(&session, folder.ticks);
        recorder.startRun(keyRun(0).start);
        recorder.addStroke(keyStroke(u'a', u'b', u'b', 500));
        recorder.flush();
        session.waitForWrites();
        RecordSession other(folder.recordPath(), folder.clock, folder.dialogs);
        QVERIFY(other.deleteRun(lastRun(folder.recordPath())).ok());
        recorder.addStroke(keyStroke(u'a', u'b', u'b', 500));
        recorder.endRun(RunEnd::counted(2, 2));
        session.waitForWrites();
        QCoreApplication::processEvents();
        QVERIFY(session.recording());
        QVERIFY(folder.dialogs.messages.isEmpty());
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM strokes")), 0);
        QCOMPARE(summaries(folder.recordPath()), QStringList {});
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

QTEST_GUILESS_MAIN(TestDeletions)
#include "tst_deletions.moc"
