// SPDX-License-Identifier: GPL-3.0-or-later
// The coaching options kept between sessions.
#include "keypractice/logic/coachsettings.h"
#include "platform/testing/unreadablefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace keypractice;
using platform::testing::UnreadableFile;

using Unreadable = std::optional<UnreadableFile>;
// Registered so that an optional kind can be a data column; an empty one means a folder row.
Q_DECLARE_METATYPE(Unreadable)

class TestCoachSettings : public QObject {
    Q_OBJECT
private slots:
    void keptAndReadBack()
    {
        QTemporaryDir folder;
        // The subfolder does not exist yet: reading still succeeds with defaults, and the write
        // must create it.
        const QString file = folder.filePath(QStringLiteral("chordlet/chordlet.ini"));
        const CoachSettingsRead first = readCoachSettings(file);
        QVERIFY(first.ok());
        QCOMPARE(first.value(), CoachSettings());
        const CoachSettings changed { true, true, 80, 1500 };
        QVERIFY(writeCoachSettings(file, changed).ok());
        QCOMPARE(readCoachSettings(file).value(), changed);
    }

    void noFileKeepsNothing()
    {
        // An empty path reports success on write yet keeps nothing, so the read gives the
        // defaults.
        QVERIFY(writeCoachSettings({}, { true, true, 80, 1500 }).ok());
        QCOMPARE(readCoachSettings({}).value(), CoachSettings());
    }

    // A value edited by hand out of its range, or not a number, reads as the default.
    void valuesOutOfRangeReadAsDefaults()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("chordlet.ini"));
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // together_ms=0 is out of range and target_ms is not a number. verdict is valid and still
        // reads as true.
        ini.write("[coaching]\nverdict=true\ntogether_ms=0\ntarget_ms=soon\n");
        ini.close();
        const CoachSettings read = readCoachSettings(file).value();
        QVERIFY(read.verdict);
        QCOMPARE(read.togetherMs, CoachSettings().togetherMs);
        QCOMPARE(read.targetMs, CoachSettings().targetMs);
    }

    // What is no settings file gives the defaults and says why; it is never written over, and
    // the options that could not be kept say so too.
    void anUnreadableFileIsSaidAndLeftAlone_data()
    {
        QTest::addColumn<Unreadable>("kind"); // none: a folder
        QTest::newRow("named pipe") << Unreadable(UnreadableFile::Pipe);
        QTest::newRow("link to /dev/zero") << Unreadable(UnreadableFile::LinkToZeroDevice);
        QTest::newRow("too large") << Unreadable(UnreadableFile::OverBound);
        QTest::newRow("folder") << Unreadable();
    }
    void anUnreadableFileIsSaidAndLeftAlone()
    {
        QFETCH(Unreadable, kind);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("chordlet.ini"));
        if (kind)
            QVERIFY(platform::testing::makeUnreadableFile(*kind, file, 64 * 1024));
        else
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("chordlet.ini")));
        // Taken before the save so that kind and size can be compared afterwards, showing the save
        // did not replace the path.
        const QFileInfo before(file);

        const CoachSettingsRead read = readCoachSettings(file);
        QVERIFY(!read.ok());
        QVERIFY(read.message().startsWith(QStringLiteral("练习选项文件无法读取")));
        // The message names the path in native separators.
        QVERIFY(read.message().contains(QDir::toNativeSeparators(file)));

        const platform::SaveResult saved = writeCoachSettings(file, { true, true, 80, 1500 });
        QVERIFY(saved.message().startsWith(QStringLiteral("练习选项无法保存")));
        const QFileInfo after(file);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isFile(), before.isFile());
        QCOMPARE(after.size(), before.size());
    }

    // A save the system refuses is reported, and the file stays as it was.
    void aFailedSaveIsReported()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("chordlet.ini"));
        QVERIFY(writeCoachSettings(file, { true, false, 60, 1000 }).ok());
        const auto permissions = QFile::permissions(folder.path());
        // Read and execute only: nothing can be created, renamed or removed in the folder, so the
        // save fails.
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        const platform::SaveResult saved = writeCoachSettings(file, { false, true, 90, 2000 });
        // Restored before any check, so that a failing QVERIFY does not leave a folder that
        // QTemporaryDir cannot remove.
        QVERIFY(QFile::setPermissions(folder.path(), permissions));
        QVERIFY(saved.message().startsWith(QStringLiteral("练习选项无法保存")));
        // The first save's values survive the refused one.
        QCOMPARE(readCoachSettings(file).value(), (CoachSettings { true, false, 60, 1000 }));
    }
};

QTEST_GUILESS_MAIN(TestCoachSettings)
#include "tst_coachsettings.moc"
