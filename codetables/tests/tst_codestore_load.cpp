// SPDX-License-Identifier: GPL-3.0-or-later
#include "codetables/testing/codefiles.h"

#include "codetables/codestore.h"
#include "platform/testing/unreadablefiles.h"

#include <QTest>

using namespace codetables;

namespace {

// The file names the tests write; the loader finds them whatever their case, as
// findsTheFileWhateverTheCaseOfItsName shows.
const QString ShuangpinFile = QStringLiteral("SpellCode.txt");
const QString FiveStrokeFile = QStringLiteral("fiveCode.txt");
// A failed load reports one of these prefixes, then the cause, then Hint; isFailure checks all
// three parts.
const QString FiveStrokeFailure = QStringLiteral("打开五笔字库时出现异常:");
const QString ShuangpinFailure = QStringLiteral("打开双拼字库时出现异常:");
const QString Hint = QStringLiteral("\r\n提示:你是否改动了字库?");
// The one warning a load gives when its table holds fewer entries than its kind expects.
const QString SmallWarning = QStringLiteral("词库太小,你是不是人为改动了字库?");

// The table's entries as "code=text" pairs.
QStringList entries(const CodeTable& table)
{
    QStringList pairs;
    // LastIndex is the last used index, so the loop includes it, and an empty table at -1 gives an
    // empty list.
    for (qsizetype i = 0; i <= table.LastIndex; ++i)
        pairs.append(table.Codes[i] + u'=' + table.Texts[i]);
    return pairs;
}

// Loads the table of its kind from `folder` as the windows do; five-stroke in `form`.
void loadTable(
    CodeTable& table, const QString& folder, bool fiveStroke, FiveStrokeForm form, Reports& reports)
{
    if (fiveStroke)
        reports.take(LoadFiveData(table, folder, form));
    else
        reports.take(LoadSpellData(table, folder));
}

bool isFailure(const QString& text, const QString& prefix, const QString& description)
{
    // The cause is matched anywhere in the message, so a row needs only a distinctive part of it,
    // such as the system's error text.
    return text.startsWith(prefix) && text.endsWith(Hint) && text.contains(description);
}

} // namespace

class TestCodeLoad : public QObject {
    Q_OBJECT
private slots:
    // Below 3,000 shuangpin or 10,000 five-stroke entries the load warns; at exactly the threshold
    // it stays silent.
    void warnsAboutASmallTable_data()
    {
        QTest::addColumn<bool>("fiveStroke");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<int>("entries");
        // A blank line and a line without a colon are skipped and add nothing to the count.
        const QString skipped = QStringLiteral("\r\nno colon\r\n\r\n");
        QTest::newRow("shuangpin 2,999") << false << shuangpinLines(2999) << true << 2999;
        QTest::newRow("shuangpin 3,000") << false << shuangpinLines(3000) << false << 3000;
        QTest::newRow("skipped lines do not count")
            << false << shuangpinLines(2999) + skipped << true << 2999;
        QTest::newRow("five-stroke 9,999") << true << fiveStrokeLines(9999) << true << 9999;
        QTest::newRow("five-stroke 10,000") << true << fiveStrokeLines(10000) << false << 10000;
        // A five-stroke entry needs code, text and sum, so a line with a single colon is skipped.
        QTest::newRow("single-colon lines do not count")
            << true << fiveStrokeLines(9999) + QStringLiteral("|a|:字\r\n") << true << 9999;
    }
    void warnsAboutASmallTable()
    {
        QFETCH(bool, fiveStroke);
        QFETCH(QString, text);
        QFETCH(bool, warned);
        QFETCH(int, entries);
        ProgramFolder folder;
        QVERIFY(folder.writeText(fiveStroke ? FiveStrokeFile : ShuangpinFile, text));
        // Shuangpin has one form, so Blocks is only a placeholder there; five-stroke runs both
        // forms, and each must warn and count alike.
        const QList<FiveStrokeForm> forms = fiveStroke
            ? QList { FiveStrokeForm::Blocks, FiveStrokeForm::AnsiSums }
            : QList { FiveStrokeForm::Blocks };
        for (FiveStrokeForm form : forms) {
            CodeTable table;
            Reports reports;
            loadTable(table, folder.path(), fiveStroke, form, reports);
            // The warning is the only report, and it does not change the count of entries.
            QCOMPARE(reports.texts, warned ? QStringList { SmallWarning } : QStringList {});
            QCOMPARE(table.LastIndex, entries - 1);
        }
    }

    void readsTheEntriesOfEachLine_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("fiveStroke");
        // Entries keep the file's order, duplicates, spaces, empty fields and a lone LF exactly;
        // nothing is trimmed or merged.
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QList<int>>("sums");
        // Fixtures: GBK bytes with mixed line ends, skipped lines and odd fields.
        QTest::newRow("shuangpin") << "spell_fields.txt" << false
                                   << QStringList { "|ab|=字", "|ab|=字", "=", " |cd| = 中 ",
                                          "|ef|=国\n|gh|", "|ij|=\uFFFD", "|kl|=末" }
                                   << QList<int> {};
        // Each sum lines up with the entry at the same index.
        QTest::newRow("five-stroke") << "five_fields.txt" << true
                                     << QStringList { "|khlg|=中国", "|x|=字", "|a|=工", "|b|=了",
                                            "|c|=以", "|d|=在", "|e|=有" }
                                     << QList<int> { -28470, 0, 12, 14, -12, 7, -3 };
    }
    void readsTheEntriesOfEachLine()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, fiveStroke);
        QFETCH(QStringList, expected);
        QFETCH(QList<int>, sums);
        QFile source(QFINDTESTDATA(QStringLiteral("data/") + fixture));
        QVERIFY(source.open(QIODevice::ReadOnly));
        ProgramFolder folder;
        QVERIFY(folder.write(fiveStroke ? FiveStrokeFile : ShuangpinFile, source.readAll()));
        CodeTable table;
        Reports reports;
        // The AnsiSums form is used so five-stroke sums are filled and can be compared; shuangpin
        // has no sums.
        loadTable(table, folder.path(), fiveStroke, FiveStrokeForm::AnsiSums, reports);
        QCOMPARE(entries(table), expected);
        QCOMPARE(table.LastIndex, expected.size() - 1);
        if (fiveStroke)
            QCOMPARE(table.AnsiSums, sums);
        // Both fixtures lie far below the thresholds, so the small-table warning always follows.
        QCOMPARE(reports.texts, QStringList { SmallWarning });
        QCOMPARE(table.kind, fiveStroke ? CodeKind::FiveStroke : CodeKind::Shuangpin);
    }

    // Bytes that are no GBK, or that GBK takes with the byte after them, read as the decoded
    // text of the whole file has them: a lone lead byte before a colon or a line end is U+FFFD
    // (and nothing at the end of the file), and no such byte ever takes a colon or CR with it.
    void readsOddBytesAsTheDecodedText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("fiveStroke");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QList<int>>("sums");
        QTest::newRow("five-stroke: lone lead bytes before the colons")
            << QByteArray("|a\x81:\xD6\xD0\x81:5\x81:x\r\n") << true
            << QStringList { "|a\uFFFD=中\uFFFD" } << QList<int> { 5 };
        QTest::newRow("five-stroke: lone lead byte before the digits of a sum") << QByteArray(
            "|a|:\xD6\xD0:\x81"
            "5\r\n") << true << QStringList { "|a|=中" } << QList<int> { 0 };
        QTest::newRow("five-stroke: full-width digits are no number")
            << QByteArray("|a|:\xD6\xD0:\xA3\xB5\r\n") << true << QStringList { "|a|=中" }
            << QList<int> { 0 };
        QTest::newRow("five-stroke: a lead byte takes the letter after it") << QByteArray(
            "|\x81"
            "a|:\xD6\xD0:1\r\n") << true << QStringList { "|\u4E64|=中" } << QList<int> { 1 };
        QTest::newRow("five-stroke: lone lead byte before CR LF and at the end")
            << QByteArray("|a|:\xD6\xD0:5\x81\r\n|b|:\xB9\xFA:6\x81") << true
            << QStringList { "|a|=中", "|b|=国" } << QList<int> { 5, 6 };
        QTest::newRow("five-stroke: single bytes outside ASCII, NUL and DEL in a code")
            << QByteArrayLiteral("\x80|\xFF|\x00\x7F:\xD6\xD0:1\r\n") << true
            << QStringList { QStringLiteral("\u20AC|\uF8F5|") + QChar(0) + QChar(0x7F) + "=中" }
            << QList<int> { 1 };
        QTest::newRow("five-stroke: CR alone, LF inside a line")
            << QByteArray("|a|:\xD6\xD0:1\r|b\n|:\xB9\xFA\n:2\r\n") << true
            << QStringList { "|a|=中", "|b\n|=国\n" } << QList<int> { 1, 2 };
        QTest::newRow(
            "five-stroke: a UTF-8 byte-order mark is GBK text, its last byte takes the bar")
            << QByteArray("\xEF\xBB\xBF|a|:\xD6\xD0:1\r\n") << true
            << QStringList { "\u9518\u7E37a|=中" } << QList<int> { 1 };
        QTest::newRow("shuangpin: lone lead bytes before the colon and CR LF")
            << QByteArray("|ab\x81:\xD6\xD0\x81\r\n|cd|:\xB9\xFA\r\n") << false
            << QStringList { "|ab\uFFFD=中\uFFFD", "|cd|=国" } << QList<int> {};
        QTest::newRow("shuangpin: lone lead byte at the end of the file") << QByteArray(
            "|ab|:\xD6\xD0\x81") << false << QStringList { "|ab|=中" } << QList<int> {};
    }
    void readsOddBytesAsTheDecodedText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, fiveStroke);
        QFETCH(QStringList, expected);
        QFETCH(QList<int>, sums);
        ProgramFolder folder;
        QVERIFY(folder.write(fiveStroke ? FiveStrokeFile : ShuangpinFile, bytes));
        CodeTable table;
        Reports reports;
        loadTable(table, folder.path(), fiveStroke, FiveStrokeForm::AnsiSums, reports);
        QCOMPARE(entries(table), expected);
        if (fiveStroke)
            QCOMPARE(table.AnsiSums, sums);
        QCOMPARE(reports.texts, QStringList { SmallWarning });
    }

    void buildsTheBlockIndex_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("blockCount");
        // Entries are indexed in blocks of 400: 801 entries start blocks at 0, 400 and 800, so
        // three; 800 fill exactly two; 80,000 fill 200.
        QTest::newRow("801 entries") << 801 << 3;
        QTest::newRow("800 entries") << 800 << 2;
        QTest::newRow("one entry") << 1 << 1;
        QTest::newRow("80,000 entries") << 80000 << 200;
    }
    void buildsTheBlockIndex()
    {
        QFETCH(int, count);
        QFETCH(int, blockCount);
        ProgramFolder folder;
        QVERIFY(folder.writeText(FiveStrokeFile, fiveStrokeLines(count)));
        CodeTable table;
        // Records past the new closing record must be reset to the default CodeBlock, whatever an
        // earlier load left there.
        table.Blocks.fill(CodeBlock { 99, 99 }); // left over from an earlier load
        Reports reports;
        reports.take(LoadFiveData(table, folder.path(), FiveStrokeForm::Blocks));
        QCOMPARE(table.LastIndex, count - 1);
        QCOMPARE(table.BlockCount, blockCount);
        for (int b = 0; b < blockCount; ++b)
            QCOMPARE(table.Blocks[b], (CodeBlock { -400 * b, 400 * b }));
        // The record after the last block closes the index with the last entry's index, 800 for
        // 801 entries.
        QCOMPARE(table.Blocks[blockCount], (CodeBlock { -(count - 1), count - 1 }));
        // Every record up to BlockRecords past the closing one is zeroed.
        for (int b = blockCount + 1; b < BlockRecords; ++b)
            QCOMPARE(table.Blocks[b], CodeBlock {});
        // The Blocks form fills no sums.
        QVERIFY(table.AnsiSums.isEmpty());
    }

    void refusesMoreEntriesThanTheBlockIndexHolds()
    {
        ProgramFolder folder;
        // 80,001 entries are one more than the 200 blocks of 400 that the index holds.
        QVERIFY(folder.writeText(FiveStrokeFile, fiveStrokeLines(80001)));
        CodeTable table;
        Reports reports;
        reports.take(LoadFiveData(table, folder.path(), FiveStrokeForm::Blocks));
        QCOMPARE(reports.texts.size(), 1);
        // The message names the 80,000 limit.
        QVERIFY(isFailure(reports.texts[0], FiveStrokeFailure, QStringLiteral("80000")));
        // What was read stays usable and consistent, but is not the whole file.
        QCOMPARE(table.LastIndex, 79999);
        QCOMPARE(table.BlockCount, 200);
        QCOMPARE(table.Blocks[200], (CodeBlock { -79999, 79999 }));
        // complete is false, and the save refuses such a table, so a cut table cannot overwrite
        // the whole file.
        QVERIFY(!table.complete);

        // The editor keeps no block index and takes the file whole.
        CodeTable editor;
        Reports editorReports;
        editorReports.take(LoadFiveData(editor, folder.path(), FiveStrokeForm::AnsiSums));
        QCOMPARE(editorReports.texts, QStringList {});
        // All 80,001 entries load, above the warning threshold, so nothing is reported.
        QCOMPARE(editor.LastIndex, 80000);
    }

    // A last line that is no entry does not stop the closing record: it takes the last entry.
    void closesTheBlockIndexAfterALastLineThatIsNoEntry_data()
    {
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("blank") << "\r\n";
        QTest::newRow("one field") << "the end";
        QTest::newRow("two fields") << "|zz|:字";
    }
    void closesTheBlockIndexAfterALastLineThatIsNoEntry()
    {
        QFETCH(QString, lastLine);
        ProgramFolder folder;
        // 10,001 entries fill 25 blocks of 400 and open a 26th at index 10000, which is also what
        // the closing record holds.
        QVERIFY(folder.writeText(FiveStrokeFile, fiveStrokeLines(10001) + lastLine));
        CodeTable table;
        Reports reports;
        reports.take(LoadFiveData(table, folder.path(), FiveStrokeForm::Blocks));
        // 10,001 entries are over the 10,000 threshold, so the trailing line draws no report
        // either.
        QCOMPARE(reports.texts, QStringList {});
        QCOMPARE(table.LastIndex, 10000);
        QCOMPARE(table.BlockCount, 26);
        QCOMPARE(table.Blocks[26], (CodeBlock { -10000, 10000 }));
        QVERIFY(table.complete);
    }

    void failsOnAFileOfNoEntriesOnlyForTheBlockIndex()
    {
        ProgramFolder folder;
        // One blank line and one line without a colon: no entry at all.
        QVERIFY(folder.writeText(FiveStrokeFile, QStringLiteral("\r\nno entry\r\n")));
        CodeTable practice;
        Reports practiceReports;
        practiceReports.take(LoadFiveData(practice, folder.path(), FiveStrokeForm::Blocks));
        QCOMPARE(practiceReports.texts.size(), 1);
        QVERIFY(
            isFailure(practiceReports.texts[0], FiveStrokeFailure, QStringLiteral("没有任何条目")));
        QCOMPARE(practice.LastIndex, -1);
        QCOMPARE(practice.BlockCount, 0);
        // With no entries, no block is counted and the first record is { 0, -1 }.
        QCOMPARE(practice.Blocks[0], (CodeBlock { 0, -1 }));

        CodeTable editor;
        Reports editorReports;
        editorReports.take(LoadFiveData(editor, folder.path(), FiveStrokeForm::AnsiSums));
        // The editor form accepts an empty table and only warns that it is small.
        QCOMPARE(editorReports.texts, QStringList { SmallWarning });
        QCOMPARE(editor.LastIndex, -1);
    }

    void stopsAtASumOutsideTheRange_data()
    {
        QTest::addColumn<FiveStrokeForm>("form");
        QTest::newRow("practice") << FiveStrokeForm::Blocks;
        QTest::newRow("editor") << FiveStrokeForm::AnsiSums;
    }
    void stopsAtASumOutsideTheRange()
    {
        QFETCH(FiveStrokeForm, form);
        ProgramFolder folder;
        // The blank line still counts, so the sum one below the 32-bit minimum sits on the 403rd
        // line; the three entries after it are never read.
        QVERIFY(folder.writeText(FiveStrokeFile,
            fiveStrokeLines(401) + QStringLiteral("\r\n|x|:字:-2147483649\r\n")
                + fiveStrokeLines(3)));
        CodeTable table;
        Reports reports;
        reports.take(LoadFiveData(table, folder.path(), form));
        QCOMPARE(reports.texts.size(), 1); // the failure, and no size warning after it
        QVERIFY(isFailure(reports.texts[0], FiveStrokeFailure, QStringLiteral("第 403 行")));
        // Only the 401 entries before the bad line stay, indices 0 to 400.
        QCOMPARE(table.LastIndex, 400);
        QVERIFY(!table.complete);
        if (form == FiveStrokeForm::Blocks) {
            QCOMPARE(table.BlockCount, 2);
            // 401 entries fill two blocks, and the closing record holds index 400.
            QCOMPARE(table.Blocks[2], (CodeBlock { -400, 400 }));
        } else {
            QCOMPARE(table.AnsiSums.size(), 401);
        }
    }

    void keepsTheTableWhenTheFileCannotBeRead_data()
    {
        QTest::addColumn<bool>("fiveStroke");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("description");
        QTest::newRow("shuangpin missing") << false << ""
                                           << "No such file or directory";
        QTest::newRow("five-stroke missing") << true << ""
                                             << "No such file or directory";
        QTest::newRow("shuangpin is a folder") << false << "folder"
                                               << "Is a directory";
        // Neither waits on the pipe nor fills the memory from the device.
        QTest::newRow("five-stroke is a pipe") << true << "pipe"
                                               << "不是普通文件,不能读取";
        QTest::newRow("five-stroke links to /dev/zero") << true << "zero"
                                                        << "不是普通文件,不能读取";
        QTest::newRow("shuangpin over the bound") << false << "large"
                                                  << "文件太大了(超过16MB)";
    }
    void keepsTheTableWhenTheFileCannotBeRead()
    {
        using platform::testing::UnreadableFile;
        QFETCH(bool, fiveStroke);
        QFETCH(QString, replacement);
        QFETCH(QString, description);
        ProgramFolder folder;
        // A full shuangpin table is loaded first; at 3,000 entries it draws no warning, so the
        // failure below is the only report.
        QVERIFY(folder.writeText(ShuangpinFile, shuangpinLines(3000)));
        CodeTable table;
        Reports reports;
        reports.take(LoadSpellData(table, folder.path()));
        QCOMPARE(table.LastIndex, 2999);

        const QString name = fiveStroke ? FiveStrokeFile : ShuangpinFile;
        const QString path = folder.codePath(name);
        // The readable file is removed and replaced by the row's kind of unreadable object, or by
        // nothing in the missing rows.
        QFile::remove(path);
        if (replacement == u"folder")
            QVERIFY(QDir().mkpath(path));
        else if (replacement == u"pipe")
            QVERIFY(
                platform::testing::makeUnreadableFile(UnreadableFile::Pipe, path, CodeFileBound));
        else if (replacement == u"zero")
            QVERIFY(platform::testing::makeUnreadableFile(
                UnreadableFile::LinkToZeroDevice, path, CodeFileBound));
        else if (replacement == u"large")
            QVERIFY(platform::testing::makeUnreadableFile(
                UnreadableFile::OverBound, path, CodeFileBound));
        // The failed load must leave the earlier table, its 3,000 entries and its kind, as they
        // were; a failing five-stroke load does not turn it five-stroke.
        loadTable(table, folder.path(), fiveStroke, FiveStrokeForm::Blocks, reports);
        QCOMPARE(reports.texts.size(), 1);
        QVERIFY(isFailure(
            reports.texts[0], fiveStroke ? FiveStrokeFailure : ShuangpinFailure, description));
        // The message also names the file.
        QVERIFY(reports.texts[0].contains(name));
        QCOMPARE(table.LastIndex, 2999);
        QCOMPARE(table.Texts.size(), 3000);
        QCOMPARE(table.kind, CodeKind::Shuangpin);
    }

    void findsTheFileWhateverTheCaseOfItsName()
    {
        ProgramFolder folder;
        // Both the code subfolder and the file name change case, and the load must still find
        // them.
        QVERIFY(QDir(folder.path()).rename(QStringLiteral("code"), QStringLiteral("Code")));
        QFile file(folder.path() + QStringLiteral("/Code/SPELLCODE.TXT"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(platform::encodeGbk(shuangpinLines(3000)).value());
        file.close();
        CodeTable table;
        Reports reports;
        reports.take(LoadSpellData(table, folder.path()));
        QCOMPARE(reports.texts, QStringList {});
        QCOMPARE(table.LastIndex, 2999);
    }

    // Counts are not kept in 16 bits: a table past 32,767 entries loads whole.
    void loadsAShuangpinTableOfAnySize()
    {
        ProgramFolder folder;
        QVERIFY(folder.writeText(ShuangpinFile, shuangpinLines(40000)));
        CodeTable table;
        Reports reports;
        reports.take(LoadSpellData(table, folder.path()));
        QCOMPARE(reports.texts, QStringList {});
        QCOMPARE(table.LastIndex, 39999);
        // The last code shows every entry was read, in order, to the end.
        QCOMPARE(table.Codes[39999], QStringLiteral("|c39999|"));
    }

    // A load replaces the whole table: nothing of an earlier load of another kind or form stays.
    void eachLoadReplacesTheWholeTable()
    {
        ProgramFolder folder;
        QVERIFY(folder.writeText(ShuangpinFile, shuangpinLines(3)));
        QVERIFY(folder.writeText(FiveStrokeFile, fiveStrokeLines(5)));
        CodeTable table;
        Reports reports;
        reports.take(LoadFiveData(table, folder.path(), FiveStrokeForm::AnsiSums));
        // The AnsiSums form gives one sum per entry.
        QCOMPARE(table.AnsiSums.size(), 5);
        reports.take(LoadFiveData(table, folder.path(), FiveStrokeForm::Blocks));
        QCOMPARE(table.BlockCount, 1);
        // A later Blocks load drops those sums and builds a single block for the five entries.
        QCOMPARE(table.AnsiSums.size(), 0);

        // A default array of records, to show the shuangpin load clears the whole block index.
        const std::array<CodeBlock, BlockRecords> noBlocks {};
        reports.take(LoadSpellData(table, folder.path()));
        QCOMPARE(table.LastIndex, 2);
        QCOMPARE(table.kind, CodeKind::Shuangpin);
        QCOMPARE(table.BlockCount, 0);
        QCOMPARE(table.Blocks, noBlocks);

        reports.take(LoadFiveData(table, folder.path(), FiveStrokeForm::AnsiSums));
        // LoadEnglishData takes no folder and reports nothing; it replaces the five-stroke table
        // loaded just before.
        LoadEnglishData(table);
        QCOMPARE(table.LastIndex, 28);
        QCOMPARE(table.kind, CodeKind::English);
        QCOMPARE(table.AnsiSums.size(), 0);
        // Three five-stroke loads of 5 entries and one shuangpin load of 3 each warn once; the
        // English load adds none.
        QCOMPARE(reports.texts.size(), 4); // the small-table warnings of the file loads only
    }

    void fillsTheEnglishTable()
    {
        CodeTable table;
        LoadEnglishData(table);
        QCOMPARE(table.LastIndex, 28);
        // Each English entry is its own code.
        QCOMPARE(table.Texts, table.Codes);
        // Of the 29 entries, index 0 is a space, 1 and 26 are a and z, and 27 and 28 are comma and
        // period.
        QCOMPARE(table.Texts[0], QStringLiteral(" "));
        QCOMPARE(table.Texts[1], QStringLiteral("a"));
        QCOMPARE(table.Texts[26], QStringLiteral("z"));
        QCOMPARE(table.Texts[27], QStringLiteral(","));
        QCOMPARE(table.Texts[28], QStringLiteral("."));
    }
};

QTEST_GUILESS_MAIN(TestCodeLoad)
#include "tst_codestore_load.moc"
