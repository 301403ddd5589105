// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: read and written as QSettings reads and writes its INI files, through the
// bounded reader and the whole-file writer.
#include "platform/settingsfile.h"
#include "platform/testing/unreadablefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using platform::SettingsFile;
using platform::testing::UnreadableFile;

using Unreadable = std::optional<UnreadableFile>;
// Wrapped in std::optional so that one column can also say "no unreadable file, a folder instead".
// The macro lets QTest carry that type in a column.
Q_DECLARE_METATYPE(Unreadable)

namespace {

// True only when the file opened and every byte was written; a short write counts as a failure.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty bytes, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    // Each value as QSettings reads it from the same text: a file kept by an earlier version of
    // the program, or edited by hand, reads the same.
    void readsWhatQSettingsReads_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key"); // in the group "coaching"
        QTest::newRow("plain") << QByteArray("[coaching]\nverdict=true\n") << "verdict";
        QTest::newRow("number with spaces")
            << QByteArray("[coaching]\ntogether_ms = 80 \n") << "together_ms";
        QTest::newRow("quoted") << QByteArray("[coaching]\ntarget_ms=\"1500\"\n") << "target_ms";
        QTest::newRow("comment after the value")
            << QByteArray("[coaching]\ntarget_ms=1500 ; set by hand\n") << "target_ms";
        QTest::newRow("comment lines")
            << QByteArray("; mine\n[coaching]\n# old\nverdict=false\n") << "verdict";
        QTest::newRow("empty value") << QByteArray("[coaching]\nverdict=\n") << "verdict";
        // QSettings reads "1, 2" as a QStringList, so the reader is held to giving no value at all
        // here.
        QTest::newRow("a list") << QByteArray("[coaching]\ntarget_ms=1, 2\n") << "target_ms";
        QTest::newRow("missing key") << QByteArray("[coaching]\nverdict=true\n") << "target_ms";
        QTest::newRow("in another group")
            << QByteArray("[other]\nverdict=true\n[coaching]\n") << "verdict";
        // Whichever of the two values QSettings keeps, the reader must keep the same one.
        QTest::newRow("the last of two")
            << QByteArray("[coaching]\nverdict=true\nverdict=false\n") << "verdict";
        QTest::newRow("CR LF line ends")
            << QByteArray("[coaching]\r\ntarget_ms=1200\r\n") << "target_ms";
        // A leading @ is special in QSettings' INI values, so the expected text is whatever
        // QSettings makes of the doubled sign, not the raw bytes.
        QTest::newRow("doubled at sign") << QByteArray("[coaching]\nname=@@me\n") << "name";
    }
    void readsWhatQSettingsReads()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("chordlet.ini"));
        QVERIFY(writeFile(path, text));
        // QSettings is the reference: each row is judged by what QSettings reads from the very
        // same bytes.
        const QSettings theirs(path, QSettings::IniFormat);
        const QVariant expected = theirs.value(QStringLiteral("coaching/") + key);
        const platform::SettingsRead read = platform::readSettingsFile(path);
        QVERIFY(read.message().isEmpty());
        const QString ours = read.value().value(QStringLiteral("coaching"), key);
        // A list or a missing key has no single string to compare, and the reader must give a null
        // QString for it.
        if (expected.typeId() == QMetaType::QStringList || !expected.isValid()) {
            QVERIFY(ours.isNull());
        } else {
            QCOMPARE(ours, expected.toString());
            // Comparing as numbers too holds quoted and padded values to the same integer that
            // QSettings gives them.
            QCOMPARE(ours.toInt(), expected.toInt());
        }
    }

    // What is written reads the same through QSettings, and what else the file holds stays.
    void writesWhatQSettingsReadsAndKeepsTheRest()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("settings/chordlet.ini"));
        {
            QSettings theirs(path, QSettings::IniFormat);
            theirs.setValue(QStringLiteral("window/width"), 800);
            theirs.setValue(QStringLiteral("coaching/verdict"), false);
        }
        platform::SettingsRead read = platform::readSettingsFile(path);
        QVERIFY(read.message().isEmpty());
        read.value().setValue(
            QStringLiteral("coaching"), QStringLiteral("verdict"), QStringLiteral("true"));
        read.value().setValue(
            QStringLiteral("coaching"), QStringLiteral("target_ms"), QStringLiteral("1500"));
        read.value().setValue(
            QStringLiteral("voices"), QStringLiteral("left"), QStringLiteral("false"));
        // writeSettingsFile writes the whole settings file back, including the window group that
        // this test never touched.
        QVERIFY(platform::writeSettingsFile(path, read.value()).ok());

        const QSettings theirs(path, QSettings::IniFormat);
        QCOMPARE(theirs.status(), QSettings::NoError);
        QCOMPARE(theirs.value(QStringLiteral("window/width")).toInt(), 800);
        QCOMPARE(theirs.value(QStringLiteral("coaching/verdict")).toBool(), true);
        QCOMPARE(theirs.value(QStringLiteral("coaching/target_ms")).toInt(), 1500);
        QCOMPARE(theirs.value(QStringLiteral("voices/left")).toBool(), false);
        // Four keys: the untouched width, verdict changed in place rather than doubled, and the
        // two new ones.
        QCOMPARE(theirs.allKeys().size(), 4);
    }

    void aMissingFileReadsEmptyAndIsMadeWithItsFolder()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("new/chordlet.ini"));
        platform::SettingsRead read = platform::readSettingsFile(path);
        QVERIFY(read.message().isEmpty());
        // A file that does not exist is no failure: the read has no message and every key is null.
        QVERIFY(read.value().value(QStringLiteral("coaching"), QStringLiteral("verdict")).isNull());
        read.value().setValue(
            QStringLiteral("coaching"), QStringLiteral("verdict"), QStringLiteral("true"));
        QVERIFY(platform::writeSettingsFile(path, read.value()).ok());
        // The exact bytes are checked: the group header, key=value with LF line ends, and the
        // "new" folder made on the way.
        QCOMPARE(fileBytes(path), QByteArray("[coaching]\nverdict=true\n"));
    }

    // What is no settings file is said, never waited on or read without end, and what is no
    // regular file is not written over.
    void refusesWhatIsNoSettingsFile_data()
    {
        QTest::addColumn<Unreadable>("kind"); // none: a folder
        QTest::addColumn<QString>("description");
        // Each description is only the start of the message. The folder row's empty start matches
        // any message, so that row checks only the path ending.
        QTest::newRow("named pipe") << Unreadable(UnreadableFile::Pipe) << "不是普通文件";
        QTest::newRow("link to /dev/zero")
            << Unreadable(UnreadableFile::LinkToZeroDevice) << "不是普通文件";
        QTest::newRow("too large") << Unreadable(UnreadableFile::OverBound) << "文件太大了";
        QTest::newRow("folder") << Unreadable() << "";
    }
    void refusesWhatIsNoSettingsFile()
    {
        QFETCH(Unreadable, kind);
        QFETCH(QString, description);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("chordlet.ini"));
        // The file is sized against SettingsFile::MaxBytes, so the too-large case exceeds the
        // settings reader's own bound. With no kind, a folder takes the file's name instead.
        if (kind)
            QVERIFY(platform::testing::makeUnreadableFile(*kind, path, SettingsFile::MaxBytes));
        else
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("chordlet.ini")));
        const platform::SettingsRead read = platform::readSettingsFile(path);
        QVERIFY(read.message().startsWith(description));
        QVERIFY(read.message().endsWith(QDir::toNativeSeparators(path)));
        // A too-large file is still a regular file, so the write checks below do not hold for it.
        // They expect no regular file left at the path.
        if (kind == UnreadableFile::OverBound)
            return;
        const platform::SaveResult saved = platform::writeSettingsFile(path, SettingsFile());
        QVERIFY(saved.message().endsWith(QDir::toNativeSeparators(path)));
        // The refused write leaves what was there: a pipe, a link to the device or a folder, never
        // a regular file made in its place.
        QVERIFY(!QFileInfo(path).isFile());
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
