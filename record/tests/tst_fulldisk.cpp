// SPDX-License-Identifier: GPL-3.0-or-later
// The record and its export on a full disk: the learner reads the real reason, the migration that
// could not be written leaves the file as it was and takes no room, and no export cut short is
// put in place of a whole one.
#include "platform/systemerror.h"
#include "platform/testing/fulldisk.h"
#include "record/csvexport.h"
#include "record/reader.h"
#include "record/session.h"
#include "record/testing/generatedrecord.h"
#include "record/testing/recorddump.h"
#include "record/testing/recordfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cstdio>

using namespace record;
using platform::testing::FullDisk;
using platform::testing::FullDiskChild;

namespace {

// A file system of its own for a child: room for the record and the disk's filler.
constexpr qint64 DiskSize = 4 * 1024 * 1024;

// What a child said, line by line: "name: value".
QHash<QByteArray, QByteArray> said(const FullDiskChild& child)
{
    QHash<QByteArray, QByteArray> values;
    for (const QByteArray& line : child.output.split('\n')) {
        if (const qsizetype colon = line.indexOf(": "); colon > 0)
            values.insert(line.left(colon), line.mid(colon + 2));
    }
    return values;
}

void say(const char* name, const QString& value)
{
    std::printf("%s: %s\n", name, QString(value).replace(u'\n', u' ').toUtf8().constData());
    std::fflush(stdout);
}

qint64 fileSize(const QString& path) { return QFileInfo(path).size(); }

// A record of version 2 with some eight thousand strokes: the runs of the fixture, copied.
bool writeEarlierRecord(const QString& path)
{
    if (!record::testing::loadDump(path, QStringLiteral(RECORD_TEST_DATA "/record-v2.sql")))
        return false;
    RecordConnection connection(path);
    if (!connection.db().open())
        return false;
    QSqlQuery query(connection.db());
    if (!query.exec(QStringLiteral("BEGIN")))
        return false;
    for (int copy = 1; copy <= 300; ++copy) {
        const QString columns = QStringLiteral(
            "profile_id, started_at, ended_at, window, speed, hands, code_kind, source_kind,"
            " source, item_count, items, right, accuracy, speed_shown, active_ms, finished");
        const QString strokes = QStringLiteral(
            "INSERT INTO strokes SELECT run_id + %1, seq, at_ms, expected, typed, right, missed,"
            " keys, reaction_ms, spread_ms, overlap, missing_keys, extra_keys, intended"
            " FROM strokes WHERE run_id <= 6");
        if (!query.exec(QStringLiteral("INSERT INTO runs (%1) SELECT %1 FROM runs WHERE id <= 6")
                            .arg(columns))
            || !query.exec(strokes.arg(copy * 6)))
            return false;
    }
    return query.exec(QStringLiteral("COMMIT"));
}

// The child of aMigrationOnAFullDiskIsSaid: opens a record of version 2 with `room` bytes left
// on its disk, and says what the session said, and what the opening left beside the file.
int migrateOnAFullDisk(const QString& folder, qint64 room)
{
    const QString path = folder + QStringLiteral("/chordlet/record.sqlite");
    if (!writeEarlierRecord(path) || !platform::testing::leaveRoom(folder, room))
        return 2;
    platform::testing::ManualWallClock clock;
    platform::testing::ScriptedDialogs dialogs;
    {
        RecordSession session(path, clock, dialogs.prompts());
        say("recording", session.open() ? QStringLiteral("yes") : QStringLiteral("no"));
        say("message", session.message());
        // While the program goes on, unrecorded.
        say("wal", QString::number(fileSize(path + QStringLiteral("-wal"))));
    }
    say("wal after", QString::number(fileSize(path + QStringLiteral("-wal"))));
    // The file's own header: a connection to read it would need room for its index.
    QFile file(path);
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(100) : QByteArray();
    say("version",
        header.size() == 100 ? QString::number(qFromBigEndian<quint32>(header.constData() + 60))
                             : QStringLiteral("unreadable"));
    return 0;
}

// The child of anExportToAFullDiskIsSaid: exports a record of `days` days into the folder with
// `room` bytes left, and says what the export said and which files it left.
int exportToAFullDisk(const QString& folder, qint64 room, int days)
{
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(QStringLiteral("record.sqlite"));
    record::testing::RecordShape shape;
    shape.days = days;
    shape.runsPerDay = 5;
    shape.lastDay = QDate(2026, 3, 2);
    if (!record::testing::generateRecord(path, shape))
        return 2;
    RecordReader reader(path);
    if (!reader.open() || !platform::testing::leaveRoom(folder, room))
        return 2;
    const QString out = folder + QStringLiteral("/out");
    say("error", exportRecord(reader, out).message());
    say("files", QDir(out).entryList(QDir::Files | QDir::Hidden).join(u' '));
    return 0;
}

} // namespace

class TestFullDisk : public QObject {
    Q_OBJECT
private slots:
    // A disk without room for the record's index (-shm), or for its migration: either way the
    // learner reads that the disk is full; the file stays of its version, and what the migration
    // wrote before it failed takes no room while the program goes on unrecorded (nor after it is
    // killed there), or once it has ended.
    void aMigrationOnAFullDiskIsSaid_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("ownFileSystem"); // needs a file system of its own
        QTest::newRow("no room for its index") << qint64(16 * 1024) << true;
        QTest::newRow("no room for the migration") << qint64(200 * 1024) << false;
    }
    void aMigrationOnAFullDiskIsSaid()
    {
        QFETCH(qint64, room);
        QFETCH(bool, ownFileSystem);
        QTemporaryDir folder;
        const FullDiskChild child = platform::testing::runOnFullDisk(folder.path(), DiskSize,
            { QStringLiteral("--migrate-on-a-full-disk"), folder.path(), QString::number(room) });
        if (ownFileSystem && child.disk != FullDisk::OwnFileSystem)
            QSKIP("the system makes no file system of the test's own here");
        QVERIFY2(child.finished && child.exitCode == 0, child.errors.constData());
        const auto values = said(child);
        QCOMPARE(values.value("recording"), QByteArray("no"));
        // Under a file size limit SQLite meets a write refused as too large, and names it a
        // failure to write: only a disk of its own is full.
        if (child.disk == FullDisk::OwnFileSystem)
            QVERIFY2(values.value("message").contains("原因:磁盘已满"),
                values.value("message").constData());
        QCOMPARE(values.value("wal"), QByteArray("0"));
        QCOMPARE(values.value("wal after"), QByteArray("0"));
        QCOMPARE(values.value("version"), QByteArray("2"));
    }

    // An export to a full disk names the system's reason, and puts no file in place: neither one
    // cut short, nor one that a failed last write left empty.
    void anExportToAFullDiskIsSaid_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<int>("days");
        QTest::newRow("no room at all, a small record") << qint64(0) << 1;
        QTest::newRow("room for part of it") << qint64(40 * 1024) << 10;
    }
    void anExportToAFullDiskIsSaid()
    {
        QFETCH(qint64, room);
        QFETCH(int, days);
        QTemporaryDir folder;
        const FullDiskChild child = platform::testing::runOnFullDisk(folder.path(), DiskSize,
            { QStringLiteral("--export-to-a-full-disk"), folder.path(), QString::number(room),
                QString::number(days) });
        QVERIFY2(child.finished && child.exitCode == 0, child.errors.constData());
        const auto values = said(child);
        const QByteArray reason
            = child.disk == FullDisk::OwnFileSystem ? "磁盘空间不足" : "文件过大";
        QVERIFY2(values.value("error").contains(reason), values.value("error").constData());
        QVERIFY2(values.value("error").contains("/out/"), values.value("error").constData());
        QCOMPARE(values.value("files"), QByteArray());
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    platform::setChineseSystemErrors(true);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--migrate-on-a-full-disk"))
        return migrateOnAFullDisk(arguments[2], arguments[3].toLongLong());
    if (arguments.size() == 5 && arguments[1] == QLatin1String("--export-to-a-full-disk"))
        return exportToAFullDisk(arguments[2], arguments[3].toLongLong(), arguments[4].toInt());
    TestFullDisk test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fulldisk.moc"
