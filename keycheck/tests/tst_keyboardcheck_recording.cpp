// SPDX-License-Identifier: GPL-3.0-or-later
// A keyboard check is kept in the practice record when it ends, with its kind and its skipped
// combinations apart from the lost ones, never as a check when it is left part way; what it has
// done so far is kept there as it goes, so that it can be resumed in another window or after the
// program started again; and a record that fails never stops the check.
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
        CheckScript fixture(
            { "JKDF" }, CheckScript::fewCombinations(), record::CheckKind::Quick, &session);
        fixture.run("DF JK space +J +K +D +F wait:5000 -J -K -D -F");
        session.waitForWrites();

        record::RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        const QList<record::KeyboardCheckRow> checks
            = reader.keyboardChecks(session.currentProfile());
        QCOMPARE(checks.size(), 1);
        QCOMPARE(checks[0].combinations, 4);
        QCOMPARE(checks[0].failed, 1);
        QCOMPARE(checks[0].skipped, 1);
        QCOMPARE(checks[0].kind, record::CheckKind::Quick);
        QCOMPARE(checks[0].checkedAt, folder.clock.nowUtc());
        const QList<record::CheckResultRow> results = reader.keyboardCheckResults(checks[0].id);
        QCOMPARE(results.size(), 4);
        QCOMPARE(results[2], (record::CheckResultRow { 3, "S+D", "", false, true }));
        QCOMPARE(results[3], (record::CheckResultRow { 4, "D+F+J+K", "D+J+K", false, false }));

        // Begun again as a full check and ended again: a second check.
        fixture.check.start(record::CheckKind::Full);
        fixture.run("DF JK SD skip skip");
        session.waitForWrites();
        const QList<record::KeyboardCheckRow> both
            = reader.keyboardChecks(session.currentProfile());
        QCOMPARE(both.size(), 2);
        QCOMPARE(both[0].kind, record::CheckKind::Full);
        QCOMPARE(both[0].combinations, 5);
        QCOMPARE(both[0].failed, 0);
        QCOMPARE(both[0].skipped, 2);
    }

    void aCheckLeftPartWayIsNotKept()
    {
        RecordFolder folder;
        record::RecordSession& session = folder.newSession();
        {
            CheckScript fixture(
                {}, CheckScript::fewCombinations(), record::CheckKind::Quick, &session);
            fixture.run("DF JK SD");
        }
        {
            CheckScript fixture(
                {}, CheckScript::fewCombinations(), record::CheckKind::Quick, &session);
            fixture.run("DF JK");
            fixture.check.start(record::CheckKind::Quick);
            fixture.run("DF stop");
        }
        session.waitForWrites();
        record::RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        QVERIFY(reader.keyboardChecks(session.currentProfile()).isEmpty());
    }

    // A check left part way, stopped or not, goes on where it was left in a check begun later
    // for the same profile, in this program or after it started again; then it ends whole, and
    // nothing is left to resume.
    void aCheckLeftPartWayGoesOnLater_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("later");
        QTest::addColumn<int>("index");
        QTest::newRow("stopped") << "DF JK stop"
                                 << "same program" << 2;
        QTest::newRow("its window closed") << "DF JK +S"
                                           << "same program" << 2;
        QTest::newRow("the program started again") << "DF JK stop"
                                                   << "started again" << 2;
        QTest::newRow("left part way, the program started again") << "DF skip +J"
                                                                  << "started again" << 2;
        QTest::newRow("another profile") << "DF JK stop"
                                         << "another profile" << -1;
        QTest::newRow("nothing ended") << "+D stop -D"
                                       << "same program" << -1;
    }
    void aCheckLeftPartWayGoesOnLater()
    {
        QFETCH(QString, script);
        QFETCH(QString, later);
        QFETCH(int, index);
        RecordFolder folder;
        {
            CheckScript left(
                {}, CheckScript::fewCombinations(), record::CheckKind::Full, &folder.newSession());
            left.run(script);
        }
        folder.session->waitForWrites();
        if (later == QLatin1String("started again")) {
            folder.session.reset();
            (void)folder.newSession();
        } else if (later == QLatin1String("another profile")) {
            const std::optional<qint64> other
                = folder.session->addProfile(QStringLiteral("台式机"));
            QVERIFY(other && folder.session->setCurrentProfile(*other));
        }
        record::RecordSession& session = *folder.session;

        CheckScript resumed({}, CheckScript::fewCombinations(), std::nullopt, &session);
        QCOMPARE(resumed.check.resumable(), index >= 0);
        if (index < 0)
            return;
        QCOMPARE(resumed.check.kind(), record::CheckKind::Full);
        QCOMPARE(resumed.check.index(), index);
        const QStringList before = resumed.results();
        resumed.run("resume");
        QCOMPARE(resumed.check.current(), CheckScript::fewCombinations().full[index]);
        while (resumed.check.phase() != KeyboardCheck::Phase::Finished)
            resumed.holdThrough();
        session.waitForWrites();

        record::RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        const QList<record::KeyboardCheckRow> checks
            = reader.keyboardChecks(session.currentProfile());
        QCOMPARE(checks.size(), 1);
        QCOMPARE(checks[0].combinations, 5);
        QCOMPARE(checks[0].kind, record::CheckKind::Full);
        QStringList kept;
        for (const record::CheckResultRow& result : reader.keyboardCheckResults(checks[0].id)) {
            kept.append(QStringLiteral("%1|%2|%3")
                            .arg(result.keys, result.reported, record::storedText(result.state())));
        }
        QCOMPARE(kept.first(index), before);
        QCOMPARE(kept.size(), 5);
        CheckScript after({}, CheckScript::fewCombinations(), std::nullopt, &session);
        QVERIFY(!after.check.resumable());
    }

    // A check begun anew forgets the one stopped; a stopped check that no longer fits its list
    // (another version of the chord list) is not offered.
    void whatIsNotResumed_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::newRow("begun anew") << "begun anew";
        QTest::newRow("not the list's first combinations") << "other keys";
        QTest::newRow("every combination done") << "all done";
    }
    void whatIsNotResumed()
    {
        QFETCH(QString, kept);
        RecordFolder folder;
        record::RecordSession& session = folder.newSession();
        const keycheck::CheckLists lists = CheckScript::fewCombinations();
        if (kept == QLatin1String("begun anew")) {
            CheckScript stopped({}, lists, record::CheckKind::Quick, &session);
            stopped.run("DF JK stop");
            stopped.check.start(record::CheckKind::Quick);
        } else {
            record::CheckProgress progress { record::CheckKind::Quick, {} };
            for (const chords::KeyList& keys : lists.quick)
                progress.done.append({ keys, keys, true });
            if (kept == QLatin1String("other keys"))
                progress.done = { { { 'J', 'K' }, { 'J', 'K' }, true } };
            session.keepCheckProgress(progress);
        }
        session.waitForWrites();
        CheckScript later({}, lists, std::nullopt, &session);
        QVERIFY(!later.check.resumable());
        QCOMPARE(later.check.phase(), KeyboardCheck::Phase::Choosing);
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
            fixture.check.start(record::CheckKind::Quick);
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
