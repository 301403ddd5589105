// SPDX-License-Identifier: GPL-3.0-or-later
// A record as the program wrote it before figures were kept as numbers (version 2, made by
// recording six runs through the practice and article runs of that version) brought up to date:
// waits out of the reactions, figures as numbers, counts that match the window, article strokes
// that the window dropped made wrong, and article strokes that keep only what they added.
#include "record/csvexport.h"
#include "record/internal/schema.h"
#include "record/reader.h"
#include "record/recorder.h"
#include "record/testing/csvrows.h"
#include "record/testing/recorddump.h"
#include "record/testing/recordfolder.h"
#include "record/testing/recordquery.h"

#include <QSqlQuery>
#include <QTest>

using namespace record;
using record::testing::RecordFolder;
using record::testing::scalar;

namespace {

using Rows = QList<QHash<QString, QString>>;

// The fixture's runs (ids 1 to 6) and strokes, as the export gives them after the migration.
struct Migrated {
    RecordFolder folder;
    Rows runs;
    Rows strokes;

    bool load()
    {
        if (!record::testing::loadDump(
                folder.recordPath(), QStringLiteral(RECORD_TEST_DATA "/record-v2.sql")))
            return false;
        if (!folder.newSession().open())
            return false;
        RecordReader reader(folder.recordPath());
        const QString csv = folder.root() + QStringLiteral("/csv");
        if (!reader.open() || !exportRecord(reader, csv))
            return false;
        runs = record::testing::csvRows(csv + QStringLiteral("/runs.csv"));
        strokes = record::testing::csvRows(csv + QStringLiteral("/strokes.csv"));
        return true;
    }
    [[nodiscard]] QStringList strokesOf(const QString& run, const QString& column) const
    {
        QStringList values;
        for (const auto& stroke : strokes) {
            if (stroke["run_id"] == run)
                values << stroke[column];
        }
        return values;
    }
    [[nodiscard]] qint64 sql(const QString& query) const
    {
        return scalar(folder.recordPath(), query);
    }
};

} // namespace

class TestVersion3 : public QObject {
    Q_OBJECT
private slots:
    void theRecordIsOfThisVersion()
    {
        Migrated record;
        QVERIFY(record.load());
        QCOMPARE(record.sql(QStringLiteral("PRAGMA user_version")), SchemaVersion);
        QVERIFY(record.folder.dialogs.messages.isEmpty());
        QCOMPARE(record.runs.size(), 6);
        QCOMPARE(record.strokes.size(), 27); // every stroke is kept
    }

    // Each run's counts and figures as numbers, and how it ended.
    void runsHaveFiguresAsNumbers_data()
    {
        QTest::addColumn<int>("run");
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("accuracy");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("finished");
        QTest::addColumn<QString>("completed");
        // Free practice showed "当前速度: 100" and "正确率" alone: 5 right of 6 strokes.
        QTest::newRow("free, both hands, to the end") << 1 << "5"
                                                      << "5"
                                                      << "83.33"
                                                      << "100"
                                                      << "1"
                                                      << "1";
        // Recorded with 6 items of 5; "正确率: 80%", and the speed label stayed at 0: 4 right in
        // six seconds.
        QTest::newRow("fixed speed, to the end") << 2 << "5"
                                                 << "4"
                                                 << "80"
                                                 << "40"
                                                 << "1"
                                                 << "1";
        // Closed after two strokes: its counts from them, one right in 0.7 s.
        QTest::newRow("closed with the window") << 3 << "1"
                                                << "1"
                                                << "50"
                                                << "85.71"
                                                << "0"
                                                << "0";
        // "11.32" shown; of eleven strokes only the one that typed 双 was right.
        QTest::newRow("article, stopped") << 4 << "1"
                                          << "1"
                                          << "9.09"
                                          << "11.32"
                                          << "1"
                                          << "0";
        QTest::newRow("article, typed to its end") << 5 << "2"
                                                   << "2"
                                                   << "100"
                                                   << "200"
                                                   << "1"
                                                   << "1";
        // Stopped after 0 of its 2 characters: not completed.
        QTest::newRow("article, stopped before a character") << 6 << "0"
                                                             << "0"
                                                             << "0"
                                                             << "0"
                                                             << "1"
                                                             << "0";
    }
    void runsHaveFiguresAsNumbers()
    {
        QFETCH(int, run);
        QFETCH(QString, items);
        QFETCH(QString, right);
        QFETCH(QString, accuracy);
        QFETCH(QString, speed);
        QFETCH(QString, finished);
        QFETCH(QString, completed);
        Migrated record;
        QVERIFY(record.load());
        const auto& row = record.runs[run - 1];
        QCOMPARE(row["run_id"], QString::number(run));
        QCOMPARE(row["items"], items);
        QCOMPARE(row["right"], right);
        QCOMPARE(row["accuracy"], accuracy);
        QCOMPARE(row["speed"], speed);
        QCOMPARE(row["finished"], finished);
        QCOMPARE(row["completed"], completed);
        QCOMPARE(row["scheme"], QString());
    }

    // The first stroke of every run came after a wait, not in reaction; the rest were reactions.
    void theWaitBeforeTheFirstKeyIsNoReaction_data()
    {
        QTest::addColumn<int>("run");
        QTest::addColumn<QString>("waited");
        QTest::newRow("free") << 1 << "8000";
        QTest::newRow("fixed") << 2 << "3000";
        QTest::newRow("closed") << 3 << "2500";
        QTest::newRow("shuangpin") << 4 << "5000";
        QTest::newRow("English") << 5 << "4000";
        QTest::newRow("five-stroke") << 6 << "3000";
    }
    void theWaitBeforeTheFirstKeyIsNoReaction()
    {
        QFETCH(int, run);
        QFETCH(QString, waited);
        Migrated record;
        QVERIFY(record.load());
        const QString id = QString::number(run);
        QCOMPARE(record.strokesOf(id, QStringLiteral("reaction_ms")).first(), QString());
        QCOMPARE(record.strokesOf(id, QStringLiteral("wait_ms")).first(), waited);
        for (const QString& wait : record.strokesOf(id, QStringLiteral("wait_ms")).mid(1))
            QCOMPARE(wait, QString());
        for (const QString& reaction : record.strokesOf(id, QStringLiteral("reaction_ms")))
            QVERIFY2(reaction.isEmpty() || reaction.toInt() <= 2000, qPrintable(reaction));
    }

    // The letters' mean times no longer hold the waits.
    void theLettersLoseTheWaits_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("hand");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("reactionSum");
        QTest::addColumn<int>("reactionCount");
        QTest::addColumn<int>("strokes");
        QTest::newRow("key, left a: 8000 ms out") << "key"
                                                  << "left"
                                                  << "a" << 3000 << 5 << 6;
        QTest::newRow("key, right b") << "key"
                                      << "right"
                                      << "b" << 3000 << 5 << 6;
        QTest::newRow("key, left m: 3000 ms out") << "key"
                                                  << "left"
                                                  << "m" << 0 << 3 << 5;
        QTest::newRow("key, right a: 2500 ms out") << "key"
                                                   << "right"
                                                   << "a" << 700 << 1 << 2;
        QTest::newRow("article, left u: 5000 ms out") << "article"
                                                      << "left"
                                                      << "u" << 2400 << 4 << 5;
        QTest::newRow("article, left h: as version 2 counted it") << "article"
                                                                  << "left"
                                                                  << "h" << 0 << 0 << 1;
    }
    void theLettersLoseTheWaits()
    {
        QFETCH(QString, window);
        QFETCH(QString, hand);
        QFETCH(QString, letter);
        QFETCH(int, reactionSum);
        QFETCH(int, reactionCount);
        QFETCH(int, strokes);
        Migrated record;
        QVERIFY(record.load());
        const QString where = QStringLiteral(" FROM letters WHERE window = '%1' AND hand = '%2'"
                                             " AND letter = '%3'")
                                  .arg(window, hand, letter);
        QCOMPARE(record.sql(QStringLiteral("SELECT reaction_sum") + where), reactionSum);
        QCOMPARE(record.sql(QStringLiteral("SELECT reaction_count") + where), reactionCount);
        QCOMPARE(record.sql(QStringLiteral("SELECT strokes") + where), strokes);
    }

    // F+E alone and Esc on a shuangpin piece were dropped by the window: wrong now, and the day's
    // right strokes with them. The typed texts read as before, though each stroke stores only
    // what it added.
    void articleStrokes()
    {
        Migrated record;
        QVERIFY(record.load());
        QCOMPARE(record.strokesOf(QStringLiteral("4"), QStringLiteral("right")),
            (QStringList { "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "0" }));
        QCOMPARE(record.strokesOf(QStringLiteral("4"), QStringLiteral("typed")),
            (QStringList { "u", "", "mx", "mxxo", "mxxoxo", "mxxoxoxo", "mxxoxoxoxo",
                "mxxoxoxoxoxo", "", "ud", "mx" }));
        QCOMPARE(record.strokesOf(QStringLiteral("5"), QStringLiteral("typed")),
            (QStringList { "H", "i" }));
        QCOMPARE(record.sql(QStringLiteral(
                     "SELECT length(typed) FROM strokes WHERE run_id = 4 AND seq = 8")),
            2);
        QCOMPARE(record.sql(QStringLiteral("SELECT right FROM daily WHERE window = 'article'")), 3);
        QCOMPARE(record.sql(QStringLiteral("SELECT right FROM daily WHERE window = 'key'")), 10);
    }

    // Absurd values in a record changed behind the program's back are taken within their bounds:
    // no sum or product of them overflows, and no count comes out below nothing or beyond the
    // items of its run.
    void absurdStoredValuesAreBounded()
    {
        RecordFolder folder;
        QVERIFY(record::testing::loadDump(
            folder.recordPath(), QStringLiteral(RECORD_TEST_DATA "/record-v2.sql")));
        {
            RecordConnection behindItsBack(folder.recordPath());
            QVERIFY(behindItsBack.db().open());
            QSqlQuery query(behindItsBack.db());
            for (const char* sql :
                { "UPDATE runs SET speed = 360, active_ms = 9000000000000000000 WHERE id = 3",
                    "UPDATE runs SET items = 1e20 WHERE id = 2",
                    "UPDATE strokes SET reaction_ms = 9000000000000000000 WHERE run_id = 1" })
                QVERIFY2(query.exec(QLatin1String(sql)), sql);
        }
        QVERIFY(folder.newSession().open());
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("PRAGMA user_version")), SchemaVersion);
        QCOMPARE(
            scalar(folder.recordPath(), QStringLiteral("SELECT items FROM runs WHERE id = 3")), 6);
        QCOMPARE(
            scalar(folder.recordPath(), QStringLiteral("SELECT items FROM runs WHERE id = 2")), 5);
        QCOMPARE(scalar(folder.recordPath(),
                     QStringLiteral("SELECT count(*) FROM letters WHERE typeof(reaction_sum)"
                                    " <> 'integer' OR reaction_sum < 0")),
            0);
    }

    // The migrated record goes on being written, and read.
    void practiceGoesOn()
    {
        Migrated record;
        QVERIFY(record.load());
        RunRecorder recorder(record.folder.session.get(), record.folder.ticks);
        RunStart run;
        run.hands = chords::KeyMode::LeftHand;
        run.itemCount = 5;
        recorder.startRun(run);
        record.folder.ticks.advance(500);
        StoredStroke stroke;
        stroke.expected = stroke.typed = QStringLiteral("m");
        stroke.right = true;
        stroke.reactionMs = 500;
        stroke.letters.append({ chords::Hand::Left, u'm', u'm', { 'W', 'E' } });
        recorder.addStroke(stroke);
        recorder.endRun(RunEnd::counted(1, 1));
        record.folder.session->waitForWrites();
        QCOMPARE(record.sql(QStringLiteral("SELECT count(*) FROM strokes")), 28);
        QCOMPARE(record.sql(QStringLiteral("SELECT count(*) FROM runs WHERE completed = 0")), 4);
    }
};

QTEST_GUILESS_MAIN(TestVersion3)
#include "tst_version3.moc"
