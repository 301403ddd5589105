// SPDX-License-Identifier: GPL-3.0-or-later
// The export of the record as CSV: RFC 4180 fields, the two files and their columns.
#include "record/csvexport.h"
#include "record/internal/schema.h"
#include "record/reader.h"
#include "record/recorder.h"
#include "record/testing/damagedrecord.h"
#include "record/testing/generatedrecord.h"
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

namespace {

// Splits a file's text on CR LF after chopping the final CR LF, so "a\r\nb\r\n" gives {"a", "b"}
// with no empty last item. A file that cannot be opened gives an empty list. Text without a final
// CR LF gives one marker line, so any comparison against expected lines fails visibly.
QStringList lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (!text.endsWith(QStringLiteral("\r\n")))
        return { QStringLiteral("<no final CR LF>") };
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

// Returns the whole file, or an empty array if it cannot be opened; the tests use it to compare
// the record byte for byte before and after an export.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The three files of an export of the record at `path` into `folder`, or why it failed.
QStringList exported(const QString& path, const QString& folder)
{
    RecordReader reader(path);
    // A failure to open or to export comes back as a one-item list holding its message, so
    // comparing two results also shows the reason.
    if (!reader.open())
        return { reader.status().message() };
    if (const QString error = exportRecord(reader, folder).message(); !error.isEmpty())
        return { error };
    QStringList all;
    // The lines of the three files are joined in a fixed order, so two exports compare equal only
    // when every file matches line by line, headers included.
    for (const char* file : { "/runs.csv", "/strokes.csv", "/keyboard_checks.csv" })
        all << lines(folder + QLatin1String(file));
    return all;
}

} // namespace

// Qt Test cases for csvField and exportRecord; each slot builds its own RecordFolder, so no test
// sees another's record.
class TestCsvExport : public QObject {
    Q_OBJECT
private slots:
    // A value becomes a quoted field only when it holds a comma, a quote or a line break, and each
    // inner quote is doubled: say "ma" becomes "say ""ma""" inside quotes. Empty and non-ASCII
    // text pass through as they are.
    void fields_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "J+K"
                               << "J+K";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("comma") << "a,b"
                               << "\"a,b\"";
        QTest::newRow("quote") << "say \"ma\""
                               << "\"say \"\"ma\"\"\"";
        QTest::newRow("line break") << "a\r\nb"
                                    << "\"a\r\nb\"";
        QTest::newRow("Chinese") << "中 |vs|"
                                 << "中 |vs|";
    }
    void fields()
    {
        QFETCH(QString, value);
        QFETCH(QString, field);
        QCOMPARE(csvField(value), field);
    }

    // Records one run of two strokes through RunRecorder on the folder's manual tick counter and
    // waits for the session's writes. It then exports the run and checks both files against exact
    // text.
    void exportsRunsAndStrokes()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        RunRecorder recorder(&session, folder.ticks);
        RunStart run;
        run.window = Window::Article;
        run.codeKind = codetables::CodeKind::Shuangpin;
        run.scheme = Scheme::Xiaohe;
        run.sourceKind = SourceKind::Article;
        // This source name holds a comma and quotes, so its runs.csv field must be quoted with the
        // inner quotes doubled.
        run.source = QStringLiteral("论语01, \"学而\".txt");
        run.itemCount = 300;
        recorder.startRun(run);
        // These 1200 ticks come before both strokes, so both rows show 1200. With the later 800
        // they make the 2000 in the run row.
        folder.ticks.advance(1200);
        StoredStroke stroke;
        stroke.expected = QStringLiteral("中 |vs|");
        stroke.typed = QStringLiteral("vs");
        stroke.codeKept = 0;
        stroke.right = true;
        stroke.keys = { 'V', 'J', 'K' };
        stroke.reactionMs = 800;
        stroke.spreadMs = 35;
        stroke.itemsDone = 1;
        recorder.addStroke(stroke);
        // A wrong stroke, begun over the one before, with one key short of its chord.
        StoredStroke wrong = stroke;
        wrong.typed = QStringLiteral("v");
        wrong.right = false;
        wrong.keys = { 'V', 'J' };
        wrong.overlap = true;
        wrong.missingKeys = { 'K' };
        wrong.intended = { 'V', 'J', 'K' };
        recorder.addStroke(wrong);
        folder.ticks.advance(800);
        recorder.endRun({ { 1, 1 }, std::nullopt, 30.0, false });
        session.waitForWrites();

        RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        const QString out = folder.root() + QStringLiteral("/out");
        // An empty message is how exportRecord reports success.
        QCOMPARE(exportRecord(reader, out).message(), QString());

        const QStringList runs = lines(out + QStringLiteral("/runs.csv"));
        // The header plus one row for the single run.
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs[0], runsColumns().join(u','));
        // Accuracy and speed are numbers: one right stroke of two, and the speed shown.
        QCOMPARE(runs[1],
            QStringLiteral(
                "1,默认,2026-03-02T09:00:00.000Z,2026-03-02T09:00:00.000Z,article,free,,,"
                "shuangpin,article,\"论语01, \"\"学而\"\".txt\",300,1,1,50,30,2000,1,0,flypy"));
        const QStringList strokes = lines(out + QStringLiteral("/strokes.csv"));
        // The header plus one row for each of the two strokes.
        QCOMPARE(strokes.size(), 3);
        QCOMPARE(strokes[0], strokesColumns().join(u','));
        // The first stroke followed a wait, not a reaction.
        QCOMPARE(strokes[1], QStringLiteral("1,1,1200,中 |vs|,vs,1,0,V+J+K,,35,0,,,,800"));
        QCOMPARE(strokes[2], QStringLiteral("1,2,1200,中 |vs|,v,0,0,V+J,800,35,1,K,,V+J+K,"));
    }

    // The columns others read the files by.
    void columnsThatReadersRelyOn()
    {
        // These names are checked only for presence; the checks below fix the positions that
        // matter.
        for (const char* name :
            { "run_id", "profile", "started_at", "ended_at", "window", "mode", "source", "items",
                "right", "accuracy", "speed", "finished", "completed", "scheme" })
            QVERIFY2(runsColumns().contains(QLatin1String(name)), name);
        // The first six stroke columns keep their positions.
        QCOMPARE(strokesColumns().mid(0, 6),
            (QStringList { "run_id", "seq", "at_ms", "expected", "typed", "right" }));
        // New columns come last, after those that were there before.
        QCOMPARE(runsColumns().mid(runsColumns().size() - 3),
            (QStringList { "finished", "completed", "scheme" }));
        // wait_ms must stay the last stroke column.
        QCOMPARE(strokesColumns().last(), QStringLiteral("wait_ms"));
        for (const char* name : { "keys", "reaction_ms", "spread_ms", "overlap", "missing_keys",
                 "extra_keys", "intended", "wait_ms" })
            QVERIFY2(strokesColumns().contains(QLatin1String(name)), name);
    }

    // A record with no runs still yields runs.csv, holding the header line and nothing else.
    void anEmptyRecordExportsHeadersOnly()
    {
        RecordFolder folder;
        RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        QCOMPARE(exportRecord(reader, folder.root()).message(), QString());
        QCOMPARE(lines(folder.root() + QStringLiteral("/runs.csv")),
            QStringList { runsColumns().join(u',') });
    }

    // A record that an earlier version wrote is exported as it reads once brought up to date, from
    // a copy: the learner's file stays as it was, of its version, with nothing beside it.
    void anEarlierRecordIsExportedBroughtUpToDate_data()
    {
        QTest::addColumn<QString>("dump");
        QTest::addColumn<int>("version");
        QTest::newRow("version 1") << "record-v1.sql" << 1;
        // Version 1 has a dump of its own. Every later version below SchemaVersion starts from the
        // version 2 dump and is migrated up in the test body.
        for (int version = 2; version < SchemaVersion; ++version)
            QTest::addRow("version %d", version) << "record-v2.sql" << version;
    }
    void anEarlierRecordIsExportedBroughtUpToDate()
    {
        QFETCH(QString, dump);
        QFETCH(int, version);
        RecordFolder folder;
        const QString path = folder.recordPath();
        QVERIFY(record::testing::loadDump(path, QStringLiteral(RECORD_TEST_DATA "/") + dump));
        // Versions above 2 are made by migrating the loaded version 2 dump, and migrate must
        // report the file as Current at that version.
        if (version > 2) {
            RecordConnection connection(path);
            QVERIFY(connection.db().open());
            QCOMPARE(migrate(connection.db(), version).outcome, Migration::Outcome::Current);
        }
        // user_version confirms that the file is at the intended version before anything reads it.
        QCOMPARE(record::testing::scalar(path, QStringLiteral("PRAGMA user_version")), version);
        // This snapshot lets the test prove that the export leaves the learner's file unchanged,
        // byte for byte.
        const QByteArray before = fileBytes(path);
        {
            // The reader is scoped so that it is closed before the export opens the record again.
            RecordReader reader(path);
            QVERIFY(reader.open());
            QCOMPARE(reader.olderVersion(), version);
        }
        const QStringList old = exported(path, folder.root() + QStringLiteral("/old"));
        // More than three lines means there are rows beyond the three headers. On failure the
        // lines, which may be just an error message, are printed.
        QVERIFY2(old.size() > 3, qPrintable(old.join(u'\n')));
        QCOMPARE(fileBytes(path), before);
        // Hidden files are listed too, so a journal or copy left beside record.sqlite would fail
        // this check.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("record.sqlite") });

        // A session is opened on the record and then dropped. The export taken afterwards must
        // equal the one taken from the earlier version.
        QVERIFY(folder.newSession().open());
        folder.session.reset();
        QCOMPARE(old, exported(path, folder.root() + QStringLiteral("/new")));
    }

    // An export that fails, after some of its files were written, leaves none of its own, and
    // those of an earlier export as they were.
    void aFailedExportLeavesNoFile_data()
    {
        QTest::addColumn<QString>("damage"); // SQL run on the record, or "pages"
        QTest::addColumn<QString>("reason");
        QTest::newRow("damaged pages") << "pages"
                                       << "练习记录无法读取:文件已损坏";
        QTest::newRow("the strokes' table missing") << "DROP TABLE strokes"
                                                    << "练习记录无法读取:文件缺少数据表 strokes";
        QTest::newRow("the keyboard checks' table missing")
            << "DROP TABLE keyboard_check_results"
            << "练习记录无法读取:文件缺少数据表 keyboard_check_results";
    }
    // Generates a record of three days with five runs each, then damages it: either by corrupting
    // middle pages, or by running the row's SQL through a separate connection.
    void aFailedExportLeavesNoFile()
    {
        QFETCH(QString, damage);
        QFETCH(QString, reason);
        RecordFolder folder;
        record::testing::RecordShape shape;
        shape.days = 3;
        shape.runsPerDay = 5;
        // The last generated day is the local date of the folder's clock.
        shape.lastDay = folder.clock.nowUtc().toLocalTime().date();
        QCOMPARE(record::testing::generateRecord(folder.recordPath(), shape).message(), QString());
        if (damage == QLatin1String("pages")) {
            QVERIFY(record::testing::damageMiddlePages(folder.recordPath()));
        } else {
            RecordConnection other(folder.recordPath());
            QVERIFY(other.db().open());
            QSqlQuery query(other.db());
            QVERIFY(query.exec(damage));
        }
        const QString out = folder.root() + QStringLiteral("/out");
        QVERIFY(QDir().mkpath(out));
        // A one-line strokes.csv stands in for an earlier export. It must survive the failed
        // export unchanged and remain the only file in the folder.
        QFile earlier(out + QStringLiteral("/strokes.csv"));
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier\r\n") > 0);
        earlier.close();

        RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        QCOMPARE(exportRecord(reader, out).message(), reason);
        // Hidden files are included, so no leftover partial or temporary file can pass this check.
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("strokes.csv") });
        QCOMPARE(lines(out + QStringLiteral("/strokes.csv")), QStringList { "earlier" });
    }

    // A regular file is used as the parent of the output folder, so the folder cannot be created.
    // The error must contain the blocking file's path.
    void aFolderThatCannotBeWrittenIsNamed()
    {
        RecordFolder folder;
        RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        QFile blocker(folder.root() + QStringLiteral("/file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString error
            = exportRecord(reader, blocker.fileName() + QStringLiteral("/out")).message();
        QVERIFY(error.contains(blocker.fileName()));
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
