// Reading a whole file: regular files up to their bound, and nothing else, without waiting on a
// pipe or reading a device without end.
#include "platform/testing/unreadablefiles.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using platform::testing::UnreadableFile;

Q_DECLARE_METATYPE(UnreadableFile)

namespace {

constexpr qint64 Bound = 1024;

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestWholeFile : public QObject {
    Q_OBJECT
private slots:
    void readsARegularFileUpToItsBound_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("empty") << qint64(0);
        QTest::newRow("small") << qint64(10);
        QTest::newRow("exactly the bound") << Bound;
    }
    void readsARegularFileUpToItsBound()
    {
        QFETCH(qint64, size);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("text.txt"));
        const QByteArray bytes(size, 'a');
        QVERIFY(writeFile(path, bytes));
        const platform::FileBytes file = platform::readWholeFile(path, Bound);
        QVERIFY(file.ok());
        QVERIFY(!file.refused);
        QCOMPARE(file.bytes, bytes);
    }

    void followsALinkToARegularFile()
    {
        QTemporaryDir folder;
        QVERIFY(writeFile(folder.filePath(QStringLiteral("real.txt")), "abc"));
        const QString link = folder.filePath(QStringLiteral("link.txt"));
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("real.txt")), link));
        const platform::FileBytes file = platform::readWholeFile(link, Bound);
        QVERIFY(file.ok());
        QCOMPARE(file.bytes, QByteArray("abc"));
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
        QVERIFY(platform::testing::makeUnreadableFile(kind, path, Bound));
        // A reader that opened the pipe would wait here for ever.
        const platform::FileBytes file = platform::readWholeFile(path, Bound);
        QVERIFY(file.refused);
        QCOMPARE(file.error, description + QStringLiteral(": ") + QDir::toNativeSeparators(path));
        QVERIFY(file.bytes.isEmpty());
    }

    // Failures of the system are no refusals: the callers that keep them quiet still may.
    void reportsAMissingFileOrAFolderInTheSystemsWords()
    {
        QTemporaryDir folder;
        for (const QString& name : { QStringLiteral("missing.txt"), QString() }) {
            const QString path = name.isEmpty() ? folder.path() : folder.filePath(name);
            const platform::FileBytes file = platform::readWholeFile(path, Bound);
            QVERIFY(!file.ok());
            QVERIFY(!file.refused);
            QVERIFY(file.error.endsWith(QDir::toNativeSeparators(path)));
        }
    }

    void namesItsBound_data()
    {
        QTest::addColumn<qint64>("bound");
        QTest::addColumn<QString>("text");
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
