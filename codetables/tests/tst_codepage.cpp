/*
 * Checks two helpers the code tables rely on: AnsiSum, which adds up the GBK code-page values of a
 * text, and CodeFilePath, which finds a code file in the code subfolder of a program folder. Each
 * data row feeds one text or folder into a single call and compares the result.
 */
#include "codetables/ansisum.h"
#include "codetables/codefilepath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace codetables;

// The code page as the code tables use it: the sums of the five-stroke table and the paths of the
// code files.
class TestCodePage : public QObject {
    Q_OBJECT
private slots:
    void sumsCodePageValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sum");
        // A single-byte character counts as its byte value, so 97 + 98 = 195.
        QTest::newRow("ASCII") << "ab" << 195;
        // A double-byte character counts as its two GBK bytes read as a signed 16-bit number: B0
        // A1 is 45217, and 45217 - 65536 gives -20319.
        QTest::newRow("first GB2312 character") << "啊" << -20319;
        // D6 D0 gives -10544 and B9 FA gives -17926, so the sum is -28470.
        QTest::newRow("word") << "中国" << -28470;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("one-byte euro sign") << "€" << 128;
        QTest::newRow("mixed") << "a中" << 97 - 10544;
        // The emoji has no GBK code and counts as the question mark, 63.
        QTest::newRow("no GBK code counts as ?") << "a😀" << 97 + 63;
    }
    void sumsCodePageValues()
    {
        QFETCH(QString, text);
        QFETCH(int, sum);
        QCOMPARE(AnsiSum(text), sum);
    }

    void placesCodeFilesBelowTheProgramFolder_data()
    {
        QTest::addColumn<QString>("folder"); // relative to a temporary root
        QTest::addColumn<QString>("onDisk"); // code file created before, relative to the root
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Practice"
                               << ""
                               << "Practice/code/SpellCode.txt";
        QTest::newRow("folder ending in a separator") << "Practice/"
                                                      << ""
                                                      << "Practice/code/SpellCode.txt";
        QTest::newRow("other case on disk") << "Practice"
                                            << "Practice/CODE/spellcode.TXT"
                                            << "Practice/CODE/spellcode.TXT";
    }
    void placesCodeFilesBelowTheProgramFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, onDisk);
        QFETCH(QString, expected);
        QTemporaryDir root;
        // The program folder exists in every row; only the code subfolder and file differ.
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("Practice")));
        // When a file is already on disk, the lookup must return its name as it stands there, not
        // the default spelling.
        if (!onDisk.isEmpty()) {
            QVERIFY(QDir(root.path()).mkpath(QFileInfo(onDisk).path()));
            QFile file(root.filePath(onDisk));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(CodeFilePath(root.filePath(folder), ShuangpinFileName), root.filePath(expected));
    }

    void rootProgramFolderGetsOneSeparator()
    {
        // The program folder "/" must give "/code/", not a doubled separator.
        QCOMPARE(CodeFilePath(QStringLiteral("/"), FiveStrokeFileName).left(6),
            QStringLiteral("/code/"));
    }
};

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
