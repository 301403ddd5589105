// A keyboard check is kept in the practice record when it ends, never when it is left part way,
// and a record that fails never stops the check.
#include "checkscript.h"
#include "record/reader.h"
#include "record/testing/recordfolder.h"

#include <QSqlQuery>
#include <QTest>

using keycheck::KeyboardCheck;
using record::testing::RecordFolder;

class TestCheckRecording : public QObject {
    Q_OBJECT
private slots:
    void aCheckIsKeptWhenItEnds()
    {
        RecordFolder folder;
        record::RecordSession& session = folder.newSession();
        CheckScript fixture({ "JKDF" });
        fixture.check.setRecord(&session);
        fixture.run("DF JK SD +J +K +D +F skip");
        session.waitForWrites();

        record::RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        const QList<record::KeyboardCheckRow> checks
            = reader.keyboardChecks(session.currentProfile());
        QCOMPARE(checks.size(), 1);
        QCOMPARE(checks[0].combinations, 4);
        QCOMPARE(checks[0].failed, 1);
        QCOMPARE(checks[0].checkedAt, folder.clock.nowUtc());
        const QList<record::CheckResultRow> results = reader.keyboardCheckResults(checks[0].id);
        QCOMPARE(results.size(), 4);
        QCOMPARE(results[3], (record::CheckResultRow { 4, "D+F+J+K", "D+J+K", false }));

        // Begun again and ended again: a second check.
        fixture.run("-J -K -D -F");
        fixture.check.restart();
        fixture.run("DF JK SD skip");
        session.waitForWrites();
        QCOMPARE(reader.keyboardChecks(session.currentProfile()).size(), 2);
    }

    void aCheckLeftPartWayIsNotKept()
    {
        RecordFolder folder;
        record::RecordSession& session = folder.newSession();
        {
            CheckScript fixture;
            fixture.check.setRecord(&session);
            fixture.run("DF JK SD");
        }
        {
            CheckScript fixture;
            fixture.check.setRecord(&session);
            fixture.run("DF JK");
            fixture.check.restart();
            fixture.run("DF");
        }
        session.waitForWrites();
        record::RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        QVERIFY(reader.keyboardChecks(session.currentProfile()).isEmpty());
    }

    // The record's one message is the session's; the check goes on and ends as ever.
    void aFailingRecordNeverStopsTheCheck()
    {
        RecordFolder folder;
        record::RecordSession& session = folder.newSession();
        QVERIFY(session.open());
        {
            record::RecordConnection other(folder.recordPath());
            QVERIFY(other.db().open());
            QSqlQuery query(other.db());
            QVERIFY(query.exec(QStringLiteral("DROP TABLE keyboard_checks")));
        }
        CheckScript fixture;
        fixture.check.setRecord(&session);
        for (int round = 0; round < 2; ++round) {
            fixture.check.restart();
            fixture.run("DF JK SD skip");
            session.waitForWrites();
            QCoreApplication::processEvents();
            QCOMPARE(fixture.check.phase(), KeyboardCheck::Phase::Finished);
            QCOMPARE(fixture.check.results().size(), 4);
        }
        QVERIFY(!session.recording());
        QCOMPARE(folder.dialogs.messages.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestCheckRecording)
#include "tst_keyboardcheck_recording.moc"
