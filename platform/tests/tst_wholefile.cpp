// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole file: regular files up to their bound, and nothing else, without waiting on a
// pipe or reading a device without end.
#include "platform/testing/unreadablefiles.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using platform::testing::UnreadableFile;

// Registered so the enum can be a QTest data column; Placed needs the same, below, after the
// namespace.
Q_DECLARE_METATYPE(UnreadableFile)

namespace {

// 1024 bytes, which the refusal messages show as 1KB.
constexpr qint64 Bound = 1024;

// What lies at a path: the unreadable files first, in their order, then the others.
enum class Placed { Pipe, LinkToZeroDevice, OverBound, RegularFile, Folder, Nothing };

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Q_DECLARE_METATYPE must stand outside any namespace, so it follows the end of the anonymous
// namespace.
Q_DECLARE_METATYPE(Placed)

class TestWholeFile : public QObject {
    Q_OBJECT
private slots:
    void readsARegularFileUpToItsBound_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("empty") << qint64(0);
        QTest::newRow("small") << qint64(10);
        // Exactly Bound bytes are still read, while the OverBound rows below, one byte more, are
        // refused.
        QTest::newRow("exactly the bound") << Bound;
    }
    void readsARegularFileUpToItsBound()
    {
        QFETCH(qint64, size);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("text.txt"));
        // size bytes of 'a'. For 0 the file is empty, and the read must still succeed with an
        // empty value.
        const QByteArray bytes(size, 'a');
        QVERIFY(writeFile(path, bytes));
        const platform::FileBytes file = platform::readWholeFile(path, Bound);
        QVERIFY(file.ok());
        QCOMPARE(file.value(), bytes);
    }

    void followsALinkToARegularFile()
    {
        QTemporaryDir folder;
        QVERIFY(writeFile(folder.filePath(QStringLiteral("real.txt")), "abc"));
        const QString link = folder.filePath(QStringLiteral("link.txt"));
        // A symbolic link to a regular file is followed and its target read, unlike the link to
        // /dev/zero below.
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("real.txt")), link));
        const platform::FileBytes file = platform::readWholeFile(link, Bound);
        QVERIFY(file.ok());
        QCOMPARE(file.value(), QByteArray("abc"));
    }

    void refusesWhatIsNoRegularFileOrTooLarge_data()
    {
        QTest::addColumn<UnreadableFile>("kind");
        QTest::addColumn<QString>("description");
        QTest::newRow("named pipe") << UnreadableFile::Pipe << "不是普通文件,不能读取";
        QTest::newRow("link to /dev/zero")
            << UnreadableFile::LinkToZeroDevice << "不是普通文件,不能读取";
        QTest::newRow("one byte over")
            << UnreadableFile::OverBound << "文件太大了(超过1KB),不能读取";
    }
    void refusesWhatIsNoRegularFileOrTooLarge()
    {
        QFETCH(UnreadableFile, kind);
        QFETCH(QString, description);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("fiveCode.txt"));
        // Made against the same Bound that the read uses, so OverBound lands one byte past it.
        QVERIFY(platform::testing::makeUnreadableFile(kind, path, Bound));
        // A reader that opened the pipe would wait here for ever.
        const platform::FileBytes file = platform::readWholeFile(path, Bound);
        // refused marks a file turned down for what it is or for its size, as against a failure
        // reported by the system.
        QVERIFY(!file.ok() && file.failure().refused);
        // The message is the description, then ": ", then the path in native separators.
        QCOMPARE(
            file.message(), description + QStringLiteral(": ") + QDir::toNativeSeparators(path));
    }

    // What would be refused is known without opening it; what would be read, or fail in the
    // system's words, is not refused.
    void tellsARefusalBeforeOpening_data()
    {
        QTest::addColumn<Placed>("placed");
        QTest::addColumn<QString>("description");
        QTest::newRow("named pipe") << Placed::Pipe << "不是普通文件,不能读取";
        QTest::newRow("link to /dev/zero") << Placed::LinkToZeroDevice << "不是普通文件,不能读取";
        QTest::newRow("one byte over") << Placed::OverBound << "文件太大了(超过1KB),不能读取";
        QTest::newRow("regular file") << Placed::RegularFile << "";
        QTest::newRow("folder") << Placed::Folder << "";
        QTest::newRow("nothing") << Placed::Nothing << "";
    }
    void tellsARefusalBeforeOpening()
    {
        QFETCH(Placed, placed);
        QFETCH(QString, description);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.wav"));
        switch (placed) {
        case Placed::Pipe:
        case Placed::LinkToZeroDevice:
        case Placed::OverBound:
            // The cast relies on Placed starting with the three unreadable kinds in
            // UnreadableFile's order, as its comment says; reordering either enum breaks it.
            QVERIFY(platform::testing::makeUnreadableFile(UnreadableFile(placed), path, Bound));
            break;
        case Placed::RegularFile: QVERIFY(writeFile(path, "RIFF")); break;
        case Placed::Folder: QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("a.wav"))); break;
        case Placed::Nothing: break;
        }
        // An empty description stands for no refusal, so a regular file, a folder or nothing at
        // the path all must give a null QString.
        const QString expected = description.isEmpty()
            ? QString()
            : description + QStringLiteral(": ") + QDir::toNativeSeparators(path);
        QCOMPARE(platform::refusalOf(path, Bound), expected);
    }

    // A file put in place of a pipe or a device would hide it, and one written through a link to
    // a device would write the device: both are refused, and left as they were.
    void replacesNoPipeNorDevice_data()
    {
        QTest::addColumn<UnreadableFile>("kind");
        QTest::newRow("named pipe") << UnreadableFile::Pipe;
        QTest::newRow("link to /dev/zero") << UnreadableFile::LinkToZeroDevice;
    }
    void replacesNoPipeNorDevice()
    {
        QFETCH(UnreadableFile, kind);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("chordlet.ini"));
        QVERIFY(platform::testing::makeUnreadableFile(kind, path, Bound));
        const QFileInfo before(path);
        // Writing over a pipe or a link to a device is refused with its own message rather than
        // attempted.
        const platform::SaveResult saved = platform::replaceFile(path, "[coaching]\n");
        QCOMPARE(saved.message(),
            QStringLiteral("不是普通文件,不能写入: ") + QDir::toNativeSeparators(path));
        const QFileInfo after(path);
        // The link stays a link and the pipe stays a pipe, and neither is turned into a regular
        // file.
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QVERIFY(!after.isFile());
        // Hidden and system entries are listed too, so no temporary file may be left beside the
        // path after the refusal.
        QCOMPARE(
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList { QStringLiteral("chordlet.ini") });
    }

    // Failures of the system are no refusals: the callers that keep them quiet still may.
    void reportsAMissingFileOrAFolderInTheSystemsWords()
    {
        QTemporaryDir folder;
        // The empty name stands for the temporary folder itself, so one loop tries both a missing
        // file and a folder.
        for (const QString& name : { QStringLiteral("missing.txt"), QString() }) {
            const QString path = name.isEmpty() ? folder.path() : folder.filePath(name);
            const platform::FileBytes file = platform::readWholeFile(path, Bound);
            QVERIFY(!file.ok());
            // These are failures of the system, not refusals, yet the message still ends in the
            // path.
            QVERIFY(!file.failure().refused);
            QVERIFY(file.message().endsWith(QDir::toNativeSeparators(path)));
        }
    }

    void namesItsBound_data()
    {
        QTest::addColumn<qint64>("bound");
        QTest::addColumn<QString>("text");
        // 4 * 1024 * 1024 is named in MB and 512 * 1024 in KB, so each unit is 1024 of the one
        // below it. 1000 is no multiple of 1024 and stays in bytes.
        QTest::newRow("megabytes") << qint64(4 * 1024 * 1024) << "4MB";
        QTest::newRow("kilobytes") << qint64(512 * 1024) << "512KB";
        QTest::newRow("bytes") << qint64(1000) << "1000 bytes";
    }
    void namesItsBound()
    {
        QFETCH(qint64, bound);
        QFETCH(QString, text);
        QCOMPARE(platform::byteCountText(bound), text);
    }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
