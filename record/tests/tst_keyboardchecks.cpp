// Keyboard checks in the practice record: a check is written whole for the current profile, read
// back the latest first with its combinations in order, exported as a third CSV file, and a
// failed write leaves nothing half-written.
#include "record/csvexport.h"
#include "record/reader.h"
#include "record/testing/recordfolder.h"
#include "record/testing/recordquery.h"

#include <QFile>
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
        QVERIFY(reader.error().isEmpty());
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
        QCOMPARE(exportRecord(reader, out), QString());
        QCOMPARE(lines(out + QStringLiteral("/keyboard_checks.csv")),
            (QStringList { "check_id,profile,checked_at,keys,reported,arrived",
                "1,默认,2026-03-02T09:00:00.000Z,D+F,D+F,1",
                "1,默认,2026-03-02T09:00:00.000Z,D+F+J+K,D+F+J,0",
                "1,默认,2026-03-02T09:00:00.000Z,\"M+,\",\"M+,\",1",
                "2,默认,2026-03-02T09:00:01.500Z,K+.,K,0" }));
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

    // A record of the first version, which no session has brought up to date, has no checks to
    // read or export, and says nothing is wrong.
    void aFirstVersionRecordHasNoChecks()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        QVERIFY(session.open());
        session.recordKeyboardCheck(threeCombinations());
        session.waitForWrites();
        folder.session.reset();
        {
            RecordConnection connection(folder.recordPath());
            QVERIFY(connection.db().open());
            QSqlQuery query(connection.db());
            QVERIFY(query.exec(QStringLiteral("DROP TABLE keyboard_check_results")));
            QVERIFY(query.exec(QStringLiteral("DROP TABLE keyboard_checks")));
            QVERIFY(query.exec(QStringLiteral("PRAGMA user_version = 1")));
        }
        RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        QVERIFY(reader.keyboardChecks(1).isEmpty());
        QCOMPARE(exportKeyboardChecks(reader, folder.root()), QString());
        QCOMPARE(lines(folder.root() + QStringLiteral("/keyboard_checks.csv")),
            QStringList { "check_id,profile,checked_at,keys,reported,arrived" });
        QVERIFY(reader.error().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKeyboardChecks)
#include "tst_keyboardchecks.moc"
