// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard checks in the practice record: a check is written whole for the current profile with
// its kind, its skipped combinations apart from the lost ones, read back the latest first with its
// combinations in order, exported as a third CSV file, and a failed write leaves nothing
// half-written; checks of the version before read as they did; a check stopped part way is kept
// for its profile until it ends.
#include "record/csvexport.h"
#include "record/internal/schema.h"
#include "record/reader.h"
#include "record/testing/recorddump.h"
#include "record/testing/recordfolder.h"
#include "record/testing/recordquery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTest>

using namespace record;
using record::testing::RecordFolder;
using record::testing::scalar;

namespace {

constexpr quint8 Comma = 188, FullStop = 190;

CheckedCombination held(chords::KeyList keys, chords::KeyList reported)
{
    const bool arrived = keys == reported;
    return { std::move(keys), std::move(reported), arrived };
}

CheckedCombination skipped(chords::KeyList keys, chords::KeyList reported)
{
    return { std::move(keys), std::move(reported), false, true };
}

// A check of three combinations: two arrived, D+F+J+K lost its last key, and M+, carries a comma
// in its keys text.
QList<CheckedCombination> threeCombinations()
{
    return { held({ 'D', 'F' }, { 'D', 'F' }), held({ 'D', 'F', 'J', 'K' }, { 'D', 'F', 'J' }),
        held({ 'M', Comma }, { 'M', Comma }) };
}

QStringList lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList all = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    if (all.last().isEmpty())
        all.removeLast();
    return all;
}

} // namespace

class TestKeyboardChecks : public QObject {
    Q_OBJECT
private slots:
    void aCheckIsKeptWholeForTheCurrentProfile()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        const qint64 first = session.currentProfile();
        const std::optional<qint64> laptop = session.addProfile(QStringLiteral("笔记本键盘"));
        QVERIFY(laptop && session.setCurrentProfile(*laptop));
        session.recordKeyboardCheck(threeCombinations());
        folder.clock.advance(60'000);
        session.recordKeyboardCheck({ held({ 'S', 'D' }, { 'S', 'D' }) });
        session.waitForWrites();

        RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        QVERIFY(reader.keyboardChecks(first).isEmpty());
        const QList<KeyboardCheckRow> checks = reader.keyboardChecks(*laptop);
        QCOMPARE(checks.size(), 2);
        // The latest first.
        QCOMPARE(checks[0].checkedAt, folder.clock.nowUtc());
        QCOMPARE(checks[0].combinations, 1);
        QCOMPARE(checks[0].failed, 0);
        QCOMPARE(checks[1].checkedAt, folder.clock.nowUtc().addSecs(-60));
        QCOMPARE(checks[1].profile, QStringLiteral("笔记本键盘"));
        QCOMPARE(checks[1].combinations, 3);
        QCOMPARE(checks[1].failed, 1);
        QCOMPARE(reader.keyboardCheckResults(checks[1].id),
            (QList<CheckResultRow> { { 1, "D+F", "D+F", true }, { 2, "D+F+J+K", "D+F+J", false },
                { 3, "M+,", "M+,", true } }));
        QVERIFY(reader.status().ok());
    }

    // A combination none of whose keys ever came down keeps an empty reported text, not NULL.
    void nothingReportedIsAnEmptyText()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        session.recordKeyboardCheck({ held({ 'J', 'K' }, {}) });
        session.waitForWrites();
        RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        const QList<KeyboardCheckRow> checks = reader.keyboardChecks(session.currentProfile());
        QCOMPARE(checks.size(), 1);
        QCOMPARE(reader.keyboardCheckResults(checks[0].id),
            (QList<CheckResultRow> { { 1, "J+K", "", false } }));
    }

    // A skipped combination did not arrive, but is no failure of the keyboard: counted apart,
    // read back and exported as skipped; the kind of the check is kept.
    void skippedIsKeptApartFromLost()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        session.recordKeyboardCheck(
            { held({ 'D', 'F' }, { 'D', 'F' }), held({ 'D', 'F', 'J', 'K' }, { 'D', 'F', 'J' }),
                skipped({ 'S', 'D', 'J', 'K' }, { 'S' }), skipped({ 'M', Comma }, {}) },
            CheckKind::Full);
        session.waitForWrites();

        RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        const QList<KeyboardCheckRow> checks = reader.keyboardChecks(session.currentProfile());
        QCOMPARE(checks.size(), 1);
        QCOMPARE(checks[0].combinations, 4);
        QCOMPARE(checks[0].failed, 1);
        QCOMPARE(checks[0].skipped, 2);
        QCOMPARE(checks[0].kind, CheckKind::Full);
        const QList<CheckResultRow> results = reader.keyboardCheckResults(checks[0].id);
        QCOMPARE(results,
            (QList<CheckResultRow> { { 1, "D+F", "D+F", true, false },
                { 2, "D+F+J+K", "D+F+J", false, false }, { 3, "S+D+J+K", "S", false, true },
                { 4, "M+,", "", false, true } }));
        QList<CombinationState> states;
        for (const CheckResultRow& result : results)
            states.append(result.state());
        QCOMPARE(states,
            (QList<CombinationState> { CombinationState::Arrived, CombinationState::Lost,
                CombinationState::Skipped, CombinationState::Skipped }));

        QCOMPARE(exportKeyboardChecks(reader, folder.root()).message(), QString());
        QCOMPARE(lines(folder.root() + QStringLiteral("/keyboard_checks.csv")).sliced(1),
            (QStringList { "1,默认,2026-03-02T09:00:00.000Z,D+F,D+F,1,arrived,full",
                "1,默认,2026-03-02T09:00:00.000Z,D+F+J+K,D+F+J,0,lost,full",
                "1,默认,2026-03-02T09:00:00.000Z,S+D+J+K,S,0,skipped,full",
                "1,默认,2026-03-02T09:00:00.000Z,\"M+,\",,0,skipped,full" }));
    }

    // A record of the version before (with a check whose skip was kept as not arrived): read as
    // it is, or brought up to date by a session, its check is a quick one whose combinations that
    // did not arrive were lost, as they read before.
    void aRecordOfTheVersionBeforeReadsAsItDid_data()
    {
        QTest::addColumn<bool>("migrated");
        QTest::newRow("read as it is") << false;
        QTest::newRow("brought up to date") << true;
    }
    void aRecordOfTheVersionBeforeReadsAsItDid()
    {
        QFETCH(bool, migrated);
        RecordFolder folder;
        QVERIFY(QDir().mkpath(QFileInfo(folder.recordPath()).path()));
        {
            QFile dump(QStringLiteral(RECORD_TEST_DATA "/record-v2-checks.sql"));
            QVERIFY(dump.open(QIODevice::ReadOnly));
            RecordConnection connection(folder.recordPath());
            QVERIFY(connection.db().open());
            QSqlQuery query(connection.db());
            for (const QString& statement : QString::fromUtf8(dump.readAll()).split(u';')) {
                if (!statement.trimmed().isEmpty())
                    QVERIFY2(query.exec(statement), qPrintable(statement));
            }
        }
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("PRAGMA user_version")), 2);
        if (migrated) {
            QVERIFY(folder.newSession().open());
            QVERIFY(folder.dialogs.messages.isEmpty());
            QCOMPARE(
                scalar(folder.recordPath(), QStringLiteral("PRAGMA user_version")), SchemaVersion);
        }

        RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        const QList<KeyboardCheckRow> checks = reader.keyboardChecks(1);
        QCOMPARE(checks.size(), 1);
        QCOMPARE(checks[0].combinations, 3);
        QCOMPARE(checks[0].failed, 2);
        QCOMPARE(checks[0].skipped, 0);
        QCOMPARE(checks[0].kind, CheckKind::Quick);
        QCOMPARE(reader.keyboardCheckResults(checks[0].id),
            (QList<CheckResultRow> { { 1, "D+F", "D+F", true, false },
                { 2, "D+F+J+K", "D+J+K", false, false }, { 3, "M+,", "", false, false } }));
        QCOMPARE(exportKeyboardChecks(reader, folder.root()).message(), QString());
        QCOMPARE(lines(folder.root() + QStringLiteral("/keyboard_checks.csv")),
            (QStringList { "check_id,profile,checked_at,keys,reported,arrived,state,kind",
                "1,默认,2026-12-13T07:50:12.345Z,D+F,D+F,1,arrived,quick",
                "1,默认,2026-12-13T07:50:12.345Z,D+F+J+K,D+J+K,0,lost,quick",
                "1,默认,2026-12-13T07:50:12.345Z,\"M+,\",,0,lost,quick" }));
        QVERIFY(reader.status().ok());
    }

    void exportedAsAThirdFile()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        session.recordKeyboardCheck(threeCombinations());
        folder.clock.advance(1500);
        session.recordKeyboardCheck({ held({ 'K', FullStop }, { 'K' }) });
        session.waitForWrites();

        RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        const QString out = folder.root() + QStringLiteral("/csv");
        QCOMPARE(exportRecord(reader, out).message(), QString());
        QCOMPARE(lines(out + QStringLiteral("/keyboard_checks.csv")),
            (QStringList { "check_id,profile,checked_at,keys,reported,arrived,state,kind",
                "1,默认,2026-03-02T09:00:00.000Z,D+F,D+F,1,arrived,quick",
                "1,默认,2026-03-02T09:00:00.000Z,D+F+J+K,D+F+J,0,lost,quick",
                "1,默认,2026-03-02T09:00:00.000Z,\"M+,\",\"M+,\",1,arrived,quick",
                "2,默认,2026-03-02T09:00:01.500Z,K+.,K,0,lost,quick" }));
        // The other two files are still written beside it.
        QVERIFY(QFile::exists(out + QStringLiteral("/runs.csv")));
        QVERIFY(QFile::exists(out + QStringLiteral("/strokes.csv")));
    }

    // A write that fails part way keeps neither the check nor any of its combinations, says so
    // once, and later checks are not written.
    void aFailedWriteLeavesNoHalfCheck()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        QVERIFY(session.open());
        {
            RecordConnection other(folder.recordPath());
            QVERIFY(other.db().open());
            QSqlQuery query(other.db());
            QVERIFY(query.exec(QStringLiteral("DROP TABLE keyboard_check_results")));
        }
        session.recordKeyboardCheck(threeCombinations());
        session.waitForWrites();
        QCoreApplication::processEvents(); // the writing thread's word reaches this thread
        QCOMPARE(
            scalar(folder.recordPath(), QStringLiteral("SELECT count(*) FROM keyboard_checks")), 0);
        QVERIFY(!session.recording());
        QCOMPARE(folder.dialogs.messages.size(), 1);
        QVERIFY(folder.dialogs.texts()[0].startsWith(QStringLiteral("练习记录写入失败")));
    }

    // A check stopped part way is kept for the profile it was begun for, in its own words, until
    // it is kept again, forgotten, or ended; a new session of the program finds it.
    void aStoppedCheckIsKeptForItsProfile()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        const CheckProgress progress { CheckKind::Full,
            { held({ 'W', 'E' }, { 'W', 'E' }), skipped({ 'R', 'E' }, { 'R' }),
                held({ 'S', 'D' }, { 'S' }) } };
        QCOMPARE(session.checkProgress(), std::nullopt);
        session.keepCheckProgress(progress);
        QCOMPARE(session.checkProgress(), progress);
        const qint64 first = session.currentProfile();
        const std::optional<qint64> other = session.addProfile(QStringLiteral("台式机"));
        QVERIFY(other && session.setCurrentProfile(*other));
        QCOMPARE(session.checkProgress(), std::nullopt);
        QVERIFY(session.setCurrentProfile(first));

        RecordSession& again = folder.newSession();
        QCOMPARE(again.checkProgress(), progress);
        again.forgetCheckProgress();
        QCOMPARE(again.checkProgress(), std::nullopt);
        again.keepCheckProgress(progress);
        again.recordKeyboardCheck(progress.done, progress.kind);
        QCOMPARE(again.checkProgress(), std::nullopt);
    }

    // What the record keeps of a stopped check reads back as it was; a text that holds no
    // progress this version can read is none.
    void progressTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        const CheckProgress progress { CheckKind::Quick,
            { held({ 'D', 'F' }, { 'D', 'F' }), held({ 'D', 'F', 'J', 'K' }, { 'D', 'J' }),
                skipped({ 'M', Comma }, {}) } };
        QTest::newRow("as written") << progressText(progress) << true;
        QTest::newRow("nothing done yet") << progressText({ CheckKind::Full, {} }) << true;
        QTest::newRow("not JSON") << "{\"kind\":\"quick\"" << false;
        QTest::newRow("no combinations") << "{\"kind\":\"quick\"}" << false;
        QTest::newRow("a kind of a later version") << "{\"kind\":\"deep\",\"done\":[]}" << false;
        const QString one = QStringLiteral("{\"kind\":\"quick\",\"done\":[%1]}");
        QTest::newRow("a state of a later version")
            << one.arg("{\"keys\":[68,70],\"reported\":[68],\"state\":\"odd\"}") << false;
        QTest::newRow("a key reported that the combination does not hold")
            << one.arg("{\"keys\":[68,70],\"reported\":[74],\"state\":\"lost\"}") << false;
        QTest::newRow("arrived without every key")
            << one.arg("{\"keys\":[68,70],\"reported\":[68],\"state\":\"arrived\"}") << false;
        QTest::newRow("no keys") << one.arg("{\"keys\":[],\"reported\":[],\"state\":\"lost\"}")
                                 << false;
        QTest::newRow("no key code")
            << one.arg("{\"keys\":[68,256],\"reported\":[],\"state\":\"lost\"}") << false;
        QTest::newRow("more keys than a stroke holds") << one.arg(
            "{\"keys\":[65,66,67,68,69,70,71,72,73,74,75,76,77,78,79,80],"
            "\"reported\":[],\"state\":\"lost\"}") << false;
    }
    void progressTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, read);
        const std::optional<CheckProgress> progress = progressFromText(text);
        QCOMPARE(progress.has_value(), read);
        if (progress)
            QCOMPARE(progressText(*progress), text);
    }

    // A record of the first version, which no session has brought up to date, has no checks to
    // read or export, and says nothing is wrong.
    void aFirstVersionRecordHasNoChecks()
    {
        RecordFolder folder;
        QVERIFY(record::testing::loadDump(
            folder.recordPath(), QStringLiteral(RECORD_TEST_DATA "/record-v1.sql")));
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("PRAGMA user_version")), 1);
        RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        QVERIFY(reader.keyboardChecks(1).isEmpty());
        QCOMPARE(exportKeyboardChecks(reader, folder.root()).message(), QString());
        QCOMPARE(lines(folder.root() + QStringLiteral("/keyboard_checks.csv")),
            QStringList { "check_id,profile,checked_at,keys,reported,arrived,state,kind" });
        QVERIFY(reader.status().ok());
    }
};

QTEST_GUILESS_MAIN(TestKeyboardChecks)
#include "tst_keyboardchecks.moc"
