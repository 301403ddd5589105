// SPDX-License-Identifier: GPL-3.0-or-later
#include "codetables/testing/codefiles.h"

#include "codetables/codestore.h"

#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace codetables;

namespace {

// The file names the save tests write and read back.
const QString ShuangpinFile = QStringLiteral("SpellCode.txt");
const QString FiveStrokeFile = QStringLiteral("fiveCode.txt");

// Builds a table without loading: LastIndex follows the number of codes, and the sums stay empty
// unless given.
CodeTable handMade(
    const QStringList& codes, const QStringList& texts, const QList<qint32>& sums = {})
{
    CodeTable table;
    table.Codes = codes;
    table.Texts = texts;
    table.AnsiSums = sums;
    table.LastIndex = static_cast<qint32>(codes.size() - 1);
    return table;
}

// The load's warnings are thrown away; the save tests look only at the table.
CodeTable loadShuangpin(const ProgramFolder& folder)
{
    CodeTable table;
    Reports reports;
    reports.take(LoadSpellData(table, folder.path()));
    return table;
}

CodeTable loadFiveStroke(const ProgramFolder& folder)
{
    CodeTable table;
    Reports reports;
    reports.take(LoadFiveData(table, folder.path(), FiveStrokeForm::AnsiSums));
    return table;
}

// value() takes the encoding as having succeeded, so it is given only texts that have GBK codes.
QByteArray gbk(const QString& text) { return platform::encodeGbk(text).value(); }

} // namespace

class TestCodeSave : public QObject {
    Q_OBJECT
private slots:
    void savesAFreshlyLoadedFileBackByteForByte_data()
    {
        QTest::addColumn<bool>("fiveStroke");
        QTest::addColumn<QString>("text");
        // A code with spaces and a text of one space must come back unchanged.
        QTest::newRow("shuangpin")
            << false << shuangpinLines(3000) + QStringLiteral("|a| |b|:中\r\n| c |: \r\n");
        // The sums, including 195 on an ASCII text, are written back exactly as loaded.
        QTest::newRow("five-stroke")
            << true
            << fiveStrokeLines(10000) + QStringLiteral("|khlg|:中国:-28470\r\n|x|:ab:195\r\n");
        // The LF belongs to the text field and is written back where it was.
        QTest::newRow("LF inside a field") << false << QStringLiteral("|a|:字\n|b|\r\n|c|:国\r\n");
    }
    void savesAFreshlyLoadedFileBackByteForByte()
    {
        QFETCH(bool, fiveStroke);
        QFETCH(QString, text);
        ProgramFolder folder;
        const QString name = fiveStroke ? FiveStrokeFile : ShuangpinFile;
        QVERIFY(folder.writeText(name, text));
        const CodeTable table = fiveStroke ? loadFiveStroke(folder) : loadShuangpin(folder);
        // The file is removed before saving, so the comparison shows the save wrote it anew.
        QVERIFY(QFile::remove(folder.codePath(name)));
        const platform::SaveResult result
            = fiveStroke ? SaveFiveData(table, folder.path()) : SaveSpellData(table, folder.path());
        QVERIFY2(result.ok(), qPrintable(result.message()));
        QCOMPARE(folder.read(name), gbk(text));
    }

    void savedEntriesLoadBackInTheirOrder()
    {
        // Index 3 has an empty code, which marks it deleted; index 2 has an empty text but a code,
        // so it stays.
        const QStringList codes { "|b|", " |a b| ", "|c|", "", "|d|", "|e|" };
        const QStringList texts { "中", " 国 ", "", "deleted", "a\nb", "ab" };
        const QList<qint32> sums { -10, -10, 0, 0, -20, -30 };
        ProgramFolder folder;

        QVERIFY(SaveSpellData(handMade(codes, texts), folder.path()).ok());
        const CodeTable shuangpin = loadShuangpin(folder);
        QVERIFY(SaveFiveData(handMade(codes, texts, sums), folder.path()).ok());
        const CodeTable fiveStroke = loadFiveStroke(folder);

        QStringList keptCodes = codes, keptTexts = texts;
        QList<qint32> keptSums = sums;
        // Dropping index 3 alone leaves five entries, so LastIndex 4.
        keptCodes.removeAt(3), keptTexts.removeAt(3), keptSums.removeAt(3);
        for (const CodeTable& loaded : { shuangpin, fiveStroke }) {
            QCOMPARE(loaded.Codes, keptCodes);
            QCOMPARE(loaded.Texts, keptTexts);
            QCOMPARE(loaded.LastIndex, 4);
        }
        QCOMPARE(fiveStroke.AnsiSums, keptSums);
        // Every kept line ends in CR LF, the last one included: five entries, five line ends.
        QVERIFY(folder.read(ShuangpinFile).endsWith("\r\n"));
        QCOMPARE(folder.read(ShuangpinFile).count("\r\n"), 5);
    }

    void leavesOutDeletedEntries()
    {
        ProgramFolder folder;
        QVERIFY(folder.writeText(FiveStrokeFile, fiveStrokeLines(10000)));
        CodeTable table = loadFiveStroke(folder);
        // Entry 17 is cleared and so deleted; the file holds 9,999 lines, and the next entry moves
        // into its place.
        table.Texts[17].clear();
        table.Codes[17].clear();
        table.AnsiSums[17] = 0;
        QVERIFY(SaveFiveData(table, folder.path()).ok());
        QCOMPARE(folder.read(FiveStrokeFile).count("\r\n"), 9999);
        const CodeTable reloaded = loadFiveStroke(folder);
        QCOMPARE(reloaded.LastIndex, 9998);
        QCOMPARE(reloaded.Codes[17], QStringLiteral("|w18|"));
    }

    void writesAnEmptyFileForATableOfNoEntries_data()
    {
        QTest::addColumn<int>("lastIndex");
        QTest::newRow("no entries") << -1;
        QTest::newRow("all deleted") << 1;
    }
    void writesAnEmptyFileForATableOfNoEntries()
    {
        QFETCH(int, lastIndex);
        ProgramFolder folder;
        QVERIFY(folder.writeText(ShuangpinFile, shuangpinLines(3)));
        // Two entries with empty codes: with LastIndex 1 both are deleted, with -1 none is
        // counted.
        CodeTable table = handMade({ "", "" }, { "", "" }, { 0, 0 });
        table.LastIndex = lastIndex;
        QVERIFY(SaveSpellData(table, folder.path()).ok());
        QVERIFY(SaveFiveData(table, folder.path()).ok());
        QCOMPARE(folder.read(ShuangpinFile), QByteArray());
        // The five-stroke file was never written before; the save creates it, empty.
        QVERIFY(QFile::exists(folder.codePath(FiveStrokeFile)));
        QCOMPARE(folder.read(FiveStrokeFile), QByteArray());
    }

    // Extra fields, skipped lines and other number forms are the table's, not the file's.
    void writesTheTableNotTheLinesItCameFrom()
    {
        QFile source(QFINDTESTDATA("data/five_fields.txt"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        ProgramFolder folder;
        QVERIFY(folder.write(FiveStrokeFile, source.readAll()));
        QVERIFY(SaveFiveData(loadFiveStroke(folder), folder.path()).ok());
        // Only code, text and sum are written, sums as plain decimals, each line ending in CR LF.
        QCOMPARE(folder.read(FiveStrokeFile),
            gbk(QStringLiteral("|khlg|:中国:-28470\r\n|x|:字:0\r\n|a|:工:12\r\n|b|:了:14\r\n"
                               "|c|:以:-12\r\n|d|:在:7\r\n|e|:有:-3\r\n")));
    }

    void replacesTheFileUnderItsOwnNameAndPermissions()
    {
        ProgramFolder folder;
        // The file exists only under an upper-case name, which the save must find and keep.
        const QString onDisk = folder.codePath(QStringLiteral("SPELLCODE.TXT"));
        {
            QFile file(onDisk);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const auto permissions
            = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(onDisk, permissions));
        QVERIFY(SaveSpellData(handMade({ "|a|" }, { "字" }), folder.path()).ok());
        // One file is left in the folder, under the old name, with no temporary or second copy.
        QCOMPARE(QDir(folder.path() + QStringLiteral("/code")).entryList(QDir::Files),
            QStringList { "SPELLCODE.TXT" });
        QFile file(onDisk);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), gbk(QStringLiteral("|a|:字\r\n")));
        constexpr auto ownerGroupOther = 0x7077; // without Qt's flags for the current user
        // The group read bit set before survives the replacement.
        QCOMPARE(QFile::permissions(onDisk) & ownerGroupOther, permissions);
    }

    // Every failed save leaves the old file byte for byte and says why.
    void failsWithoutTouchingTheFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("description");
        QTest::newRow("read-only folder") << "read-only folder"
                                          << "Permission denied";
        QTest::newRow("read-only file") << "read-only file"
                                        << "Permission denied";
        QTest::newRow("no code folder") << "no code folder"
                                        << "No such file or directory";
        QTest::newRow("character without GBK code") << "no GBK"
                                                    << "U+1F600";
        QTest::newRow("lone surrogate") << "surrogate"
                                        << "U+D800";
        QTest::newRow("colon in a text") << "colon"
                                         << "第 1 条含有 \":\"";
        QTest::newRow("CR in a code") << "CR"
                                      << "第 1 条含有 \":\" 或换行符";
        QTest::newRow("last index beyond the lists") << "last index"
                                                     << "前后不一致";
        QTest::newRow("table of the other kind") << "other kind"
                                                 << "会丢失条目";
        QTest::newRow("load that failed halfway") << "incomplete"
                                                  << "会丢失条目";
    }
    void failsWithoutTouchingTheFile()
    {
        QFETCH(QString, fault);
        QFETCH(QString, description);
        ProgramFolder folder;
        // Three entries whose bytes must survive each failed save unchanged.
        const QByteArray old = gbk(fiveStrokeLines(3));
        QVERIFY(folder.write(FiveStrokeFile, old));
        CodeTable table = handMade({ "|a|", "|b|" }, { "中", "国" }, { -1, -2 });
        const QString codeFolder = folder.path() + QStringLiteral("/code");
        const auto folderPermissions = QFile::permissions(codeFolder);

        if (fault == "read-only folder")
            QVERIFY(
                QFile::setPermissions(codeFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        if (fault == "read-only file")
            QVERIFY(QFile::setPermissions(folder.codePath(FiveStrokeFile), QFileDevice::ReadOwner));
        if (fault == "no code folder")
            QVERIFY(QDir(codeFolder).removeRecursively());
        if (fault == "no GBK")
            table.Texts[1] = QStringLiteral("😀");
        if (fault == "surrogate")
            table.Codes[1] = QString(QChar(0xD800));
        if (fault == "colon")
            table.Texts[1] = QStringLiteral("a:b");
        if (fault == "CR")
            table.Codes[1] = QStringLiteral("|b|\r|c|");
        if (fault == "last index")
            table.LastIndex = 2;
        if (fault == "other kind")
            table.kind = CodeKind::Shuangpin;
        if (fault == "incomplete")
            table.complete = false;

        const platform::SaveResult result = SaveFiveData(table, folder.path());
        // Permissions are restored before any check, so a failing check cannot leave a folder the
        // temporary program folder fails to remove.
        QFile::setPermissions(codeFolder, folderPermissions);
        QFile::setPermissions(
            folder.codePath(FiveStrokeFile), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(!result.ok());
        QVERIFY2(result.message().contains(description), qPrintable(result.message()));
        // With the code folder gone, the save must not create it.
        if (fault == "no code folder") {
            QVERIFY(!QFileInfo::exists(codeFolder));
        } else {
            QCOMPARE(folder.read(FiveStrokeFile), old);
            // No temporary file is left beside the old one.
            QCOMPARE(QDir(codeFolder).entryList(QDir::Files), QStringList { FiveStrokeFile });
        }
    }

#ifdef Q_OS_UNIX
    // A file system that refuses the write halfway, here through the process's file size limit.
    void failsWhenTheSystemRefusesTheWrite()
    {
        ProgramFolder folder;
        const QByteArray old = gbk(shuangpinLines(10));
        QVERIFY(folder.write(ShuangpinFile, old));
        CodeTable table = loadShuangpin(folder);
        // 2,010 entries of about nine GBK bytes each come to far more than the 4,096-byte limit
        // set below.
        for (int i = 0; i < 2000; ++i) {
            table.Codes.append(QStringLiteral("|xx|"));
            table.Texts.append(QStringLiteral("字"));
        }
        table.LastIndex = static_cast<qint32>(table.Codes.size() - 1);

        rlimit saved {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN); // else the limit kills the process
        rlimit limit = saved;
        limit.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        const platform::SaveResult result = SaveSpellData(table, folder.path());
        // Limit and handler are restored before the checks, so a failure cannot leave them set for
        // later tests.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!result.ok());
        // The write fails with the system's file-too-large error, which the message passes on.
        QVERIFY2(result.message().contains(QStringLiteral("File too large")),
            qPrintable(result.message()));
        // The old bytes and the lone file show the partial write never replaced the file.
        QCOMPARE(folder.read(ShuangpinFile), old);
        QCOMPARE(QDir(folder.path() + QStringLiteral("/code")).entryList(QDir::Files),
            QStringList { ShuangpinFile });
    }
#endif
};

QTEST_GUILESS_MAIN(TestCodeSave)
#include "tst_codestore_save.moc"
