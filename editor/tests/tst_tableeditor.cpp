// SPDX-License-Identifier: GPL-3.0-or-later
// Add, Delete and Change on small code tables: what they ask and tell, where they put entries,
// what they match, and what the file holds afterwards.
#include "editfixture.h"
#include "editor/logic/editmessages.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

using codetables::CodeKind;

// Registered so CodeKind can be a QTest data column; Edit and Cause are registered below for the
// same reason.
Q_DECLARE_METATYPE(CodeKind)

namespace {

constexpr auto FiveStroke = CodeKind::FiveStroke;
constexpr auto Shuangpin = CodeKind::Shuangpin;

// Entries stand in descending order of sum: 195, 97, -10544 twice, -20319, -28470. Every line, the
// last one too, ends in CRLF. The two 中 lines differ only in their code.
const QString FiveStrokeTable = QStringLiteral("|x|:ab:195\r\n"
                                               "|y|:a:97\r\n"
                                               "|z1|:中:-10544\r\n"
                                               "|z2|:中:-10544\r\n"
                                               "|w|:啊:-20319\r\n"
                                               "|v|:中国:-28470\r\n");

// No sums here. 中 appears twice, A and a differ only by case, and 中国 is a word that begins with 中.
const QString ShuangpinTable = QStringLiteral("|vs|:中\r\n"
                                              "|gr|:国\r\n"
                                              "|vo|:中\r\n"
                                              "|a|:A\r\n"
                                              "|b|:a\r\n"
                                              "|vg|:中国\r\n");

enum class Edit { Add, Delete, Change };
enum class Cause { ReadOnlyFile, ReadOnlyFolder, NoFolder };

// Delete ignores `code`, so rows for it may pass anything there.
void run(EditFixture& f, Edit edit, CodeKind selected, const QString& text, const QString& code)
{
    switch (edit) {
    case Edit::Add: f.edits.add(text, code, selected); break;
    case Edit::Delete: f.edits.remove(text, selected); break;
    case Edit::Change: f.edits.change(text, code, selected); break;
    }
}

// Compares only the parallel entry lists and LastIndex; kind and complete are left out.
bool sameEntries(const codetables::CodeTable& a, const codetables::CodeTable& b)
{
    return a.LastIndex == b.LastIndex && a.Texts == b.Texts && a.Codes == b.Codes
        && a.AnsiSums == b.AnsiSums;
}

} // namespace

Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Cause)

class TestTableEditor : public QObject {
    Q_OBJECT
private slots:
    // With the fixture's default answer, Change reports its outcome after the question, while Add
    // and Delete show nothing more.
    void showsItsMessages_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<CodeKind>("selected");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("shown");

        const QString addMissing = error("填写好要加的字或词以及编码,再点添加.");
        QTest::newRow("add, no text") << Edit::Add << FiveStroke << ""
                                      << "ab" << QStringList { addMissing };
        // The ideographic space U+3000 counts as blank, so this code is missing in the same way as
        // an empty text.
        QTest::newRow("add, blank code") << Edit::Add << FiveStroke << "中"
                                         << " \u3000 " << QStringList { addMissing };
        QTest::newRow("add, five-stroke")
            << Edit::Add << FiveStroke << "中国"
            << "ab" << QStringList { question("你确定要向五笔库加添加:[中国] 的编码吗?") };
        // The shuangpin question names only the first character, 中, of the text typed.
        QTest::newRow("add, shuangpin")
            << Edit::Add << Shuangpin << "中国"
            << "ab" << QStringList { question("你确定要向双拼库加添加:[中] 的编码吗?") };
        // Delete needs only the text, so blanks alone are refused even though a code is given.
        QTest::newRow("delete, blank text")
            << Edit::Delete << FiveStroke << "   "
            << "ab" << QStringList { error("填写好要删除的字或词.") };
        QTest::newRow("delete, five-stroke")
            << Edit::Delete << FiveStroke << "中"
            << "" << QStringList { question("你确定要删除五笔库中:[中] 的编码吗?") };
        QTest::newRow("delete, shuangpin")
            << Edit::Delete << Shuangpin << "国家"
            << "" << QStringList { question("你确定要删除双拼库中:[国] 的编码吗?") };
        const QString changeMissing = error("填写好要改动的字或词以及编码,再点更改.");
        // Change needs both fields, whichever table is selected.
        QTest::newRow("change, no code") << Edit::Change << FiveStroke << "中"
                                         << "" << QStringList { changeMissing };
        QTest::newRow("change, blank text") << Edit::Change << Shuangpin << "  "
                                            << "ab" << QStringList { changeMissing };
        QTest::newRow("change, five-stroke")
            << Edit::Change << FiveStroke << "中"
            << "ab"
            << QStringList { question("你确定更改五笔库中:[中] 的编码吗?"), notice("更改成功!") };
        QTest::newRow("change, shuangpin")
            << Edit::Change << Shuangpin << "国"
            << "ab"
            << QStringList { question("你确定更改双拼库中:[国] 的编码吗?"), notice("更改成功!") };
        // The question is still asked before the search; 字 is in neither table, so a notice
        // follows.
        QTest::newRow("change, not found")
            << Edit::Change << FiveStroke << "字"
            << "ab"
            << QStringList { question("你确定更改五笔库中:[字] 的编码吗?"),
                   notice("没找到 字的编码!") };
    }
    void showsItsMessages()
    {
        QFETCH(Edit, edit);
        QFETCH(CodeKind, selected);
        QFETCH(QString, text);
        QFETCH(QString, code);
        QFETCH(QStringList, shown);
        EditFixture f;
        f.load(selected, ShuangpinTable, FiveStrokeTable);
        run(f, edit, selected, text, code);
        QCOMPARE(f.prompts.shown, shown);
    }

    // A table whose file could not be read whole is not edited: saving it would replace the
    // file's entries with the few read before the failure.
    void refusesATableItsFileDidNotFill_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<CodeKind>("selected");
        QTest::addColumn<QString>("fileText");
        // The middle line's sum cannot be read as a valid sum, so the load stops partway, after
        // reading only some of the entries.
        const QString badSum
            = QStringLiteral("|x|:ab:195\r\n|y|:a:99999999999\r\n|w|:啊:-20319\r\n");
        QTest::newRow("add, five-stroke sum out of range") << Edit::Add << FiveStroke << badSum;
        QTest::newRow("delete, five-stroke sum out of range")
            << Edit::Delete << FiveStroke << badSum;
        QTest::newRow("change, five-stroke sum out of range")
            << Edit::Change << FiveStroke << badSum;
        // A null fileText marks the case where a folder stands in the place of the shuangpin file.
        QTest::newRow("add, shuangpin file is a folder") << Edit::Add << Shuangpin << QString();
    }
    void refusesATableItsFileDidNotFill()
    {
        QFETCH(Edit, edit);
        QFETCH(CodeKind, selected);
        QFETCH(QString, fileText);
        EditFixture f;
        // A directory at the file's own path makes opening it as a file fail.
        if (fileText.isEmpty()) {
            QVERIFY(QDir(f.folder.path()).mkpath(QStringLiteral("code/") + ShuangpinFile));
            f.reload(selected);
        } else {
            f.load(selected, ShuangpinTable, fileText);
        }
        // The load's own failure message, a notice.
        QCOMPARE(f.loadReports.size(), 1);
        // notice({}) yields just the notice prefix, so this checks the kind of message, not its
        // wording.
        QVERIFY(f.loadReports.front().startsWith(notice({})));

        run(f, edit, selected, QStringLiteral("中"), QStringLiteral("ab"));
        // Refused with an error and no question, so the partly read table is never saved.
        QCOMPARE(f.prompts.shown, QStringList { error(editor::tableNotLoaded(selected)) });
        // In the folder case there is no file text to compare.
        if (!fileText.isEmpty())
            QCOMPARE(f.fileText(selected), fileText);
    }

    // Refusals come before the question, and nothing changes.
    void refusesWhatTheFileCannotHold_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<CodeKind>("selected");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("refusal");

        // ":" and line breaks separate the fields and lines of the file, so neither field may hold
        // one.
        const QString textSeparator = error("字或词中不能有\":\"或换行,编码库存不下,请改好再试.");
        const QString codeSeparator = error("编码中不能有\":\"或换行,编码库存不下,请改好再试.");
        QTest::newRow("colon in the text") << Edit::Add << FiveStroke << "中:国"
                                           << "ab" << textSeparator;
        QTest::newRow("colon in the code") << Edit::Add << FiveStroke << "中国"
                                           << "a:b" << codeSeparator;
        QTest::newRow("CR in the text") << Edit::Add << FiveStroke << "中\r国"
                                        << "ab" << textSeparator;
        QTest::newRow("LF in the code") << Edit::Add << Shuangpin << "中"
                                        << "a\nb" << codeSeparator;
        QTest::newRow("colon in a new code") << Edit::Change << FiveStroke << "中"
                                             << "ab:" << codeSeparator;
        // Each refused character is named along with its code point.
        QTest::newRow("Hangul in the text")
            << Edit::Add << FiveStroke << "中한"
            << "ab" << error("字或词中的 [한] (U+D55C) 不是GBK字符,编码库存不下,请改好再试.");
        // 😀 is two UTF-16 units but is named as one character with its full code point.
        QTest::newRow("first character outside the BMP")
            << Edit::Add << Shuangpin << "😀中"
            << "ab" << error("字或词中的 [😀] (U+1F600) 不是GBK字符,编码库存不下,请改好再试.");
        // A lone surrogate is named by its code point alone, with no bracketed character.
        QTest::newRow("lone surrogate in a new code")
            << Edit::Change << Shuangpin << "中" << QString(QChar(0xD800))
            << error("编码中的 (U+D800) 不是GBK字符,编码库存不下,请改好再试.");
    }
    void refusesWhatTheFileCannotHold()
    {
        QFETCH(Edit, edit);
        QFETCH(CodeKind, selected);
        QFETCH(QString, text);
        QFETCH(QString, code);
        QFETCH(QString, refusal);
        EditFixture f;
        f.load(selected, ShuangpinTable, FiveStrokeTable);
        // A copy taken before the edit, so the refused edit can be shown to have left every entry
        // as it was.
        const codetables::CodeTable before = f.table;
        run(f, edit, selected, text, code);
        QCOMPARE(f.prompts.shown, QStringList { refusal });
        QVERIFY(sameEntries(f.table, before));
        // The file on disk is still the text that was loaded.
        QCOMPARE(f.fileText(selected), selected == FiveStroke ? FiveStrokeTable : ShuangpinTable);
    }

    // Only the characters that are stored are checked: what Change looks for, and what the
    // shuangpin table cuts away, may hold anything.
    void acceptsWhatIsNotStored_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<CodeKind>("selected");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shownLast");
        // Only 字 is kept, so the ":" and the Hangul after it are cut away before any check and the
        // Add goes on to ask.
        QTest::newRow("shuangpin keeps the first character")
            << Edit::Add << Shuangpin << "字:한"
            << question("你确定要向双拼库加添加:[字] 的编码吗?");
        // "中:" is only searched for, never written, so Change asks and then reports that nothing
        // was found.
        QTest::newRow("change looks for a colon")
            << Edit::Change << FiveStroke << "中:" << notice("没找到 中:的编码!");
    }
    void acceptsWhatIsNotStored()
    {
        QFETCH(Edit, edit);
        QFETCH(CodeKind, selected);
        QFETCH(QString, text);
        QFETCH(QString, shownLast);
        EditFixture f;
        f.load(selected, ShuangpinTable, FiveStrokeTable);
        run(f, edit, selected, text, QStringLiteral("ab"));
        // Only the last message matters here: the question for Add, and the not-found notice for
        // Change.
        QCOMPARE(f.prompts.shown.last(), shownLast);
    }

    void addTrimsAndFormsTheEntry_data()
    {
        QTest::addColumn<CodeKind>("selected");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("line");
        // Blanks are trimmed from both ends of the text and of the code.
        QTest::newRow("blanks") << FiveStroke << "  中  "
                                << "  k  "
                                << "|k|:中:-10544";
        // U+3000 is trimmed like an ASCII space.
        QTest::newRow("ideographic spaces") << FiveStroke << "\u3000 中国\u3000"
                                            << "\u3000khlg"
                                            << "|khlg|:中国:-28470";
        // The inner space stays and adds 32 to the sum of 中国: -28470 + 32 = -28438.
        QTest::newRow("inner blanks stay") << FiveStroke << " 中 国 "
                                           << "a b"
                                           << "|a b|:中 国:-28438";
        // Tabs are not trimmed; the tab adds 9 to the sum of 中: -10544 + 9 = -10535.
        QTest::newRow("tabs stay") << FiveStroke << "\t中"
                                   << "k\t"
                                   << "|k\t|:\t中:-10535";
        QTest::newRow("shuangpin, first character") << Shuangpin << " 中国 "
                                                    << "ab"
                                                    << "|ab|:中";
    }
    void addTrimsAndFormsTheEntry()
    {
        QFETCH(CodeKind, selected);
        QFETCH(QString, text);
        QFETCH(QString, code);
        QFETCH(QString, line);
        EditFixture f;
        f.load(selected, ShuangpinTable, FiveStrokeTable);
        f.edits.add(text, code, selected);
        // A single message, the question; a confirmed Add reports nothing after it.
        QCOMPARE(f.prompts.shown.size(), 1);
        // Shuangpin lines are appended at the end. For five-stroke only the line's presence is
        // checked here; its place is tested in addInsertsByAnsiSum.
        if (selected == Shuangpin)
            QCOMPARE(f.fileText(selected), ShuangpinTable + line + QStringLiteral("\r\n"));
        else
            QVERIFY(f.fileText(selected).split(QStringLiteral("\r\n")).contains(line));
    }

    // fileLine is the new line's place in the file, and index is its slot in the table. They
    // differ once a deleted slot is still held in the table.
    void addInsertsByAnsiSum_data()
    {
        QTest::addColumn<QString>("deletedFirst");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("fileLine");
        QTest::addColumn<int>("index");
        // -10544 equals the sum of both 中 lines, so the new one goes after them and before 啊
        // (-20319).
        QTest::newRow("after equal sums") << ""
                                          << "中"
                                          << "|n|:中:-10544" << 4 << 4;
        // 97 + 98 + 99 = 294, more than 195, so it goes first.
        QTest::newRow("greatest sum") << ""
                                      << "abc"
                                      << "|n|:abc:294" << 0 << 0;
        // -42603 is below -28470, so it goes after the last line.
        QTest::newRow("smallest sum") << ""
                                      << "中国人"
                                      << "|n|:中国人:-42603" << 6 << 6;
        // 98 lies between 195 and 97.
        QTest::newRow("between") << ""
                                 << "b"
                                 << "|n|:b:98" << 1 << 1;
        // The deleted entry keeps its slot with the sum 0, which is more than 90: going by it
        // would write Z (90) before a (97).
        QTest::newRow("past a deleted entry") << "ab"
                                              << "Z"
                                              << "|n|:Z:90" << 1 << 2;
    }
    void addInsertsByAnsiSum()
    {
        QFETCH(QString, deletedFirst);
        QFETCH(QString, text);
        QFETCH(QString, line);
        QFETCH(int, fileLine);
        QFETCH(int, index);
        EditFixture f;
        f.load(FiveStroke, ShuangpinTable, FiveStrokeTable);
        // The trailing CRLF leaves an empty last element, so inserting at index 6 still puts the
        // line before the file's final line break.
        QStringList expected = FiveStrokeTable.split(QStringLiteral("\r\n"));
        // The entry is removed first, and every line whose text field is that text is dropped from
        // the expected file.
        if (!deletedFirst.isEmpty()) {
            f.edits.remove(deletedFirst, FiveStroke);
            expected.removeIf(
                [&](const QString& l) { return l.section(u':', 1, 1) == deletedFirst; });
        }
        f.edits.add(text, QStringLiteral("n"), FiveStroke);
        expected.insert(fileLine, line);
        QCOMPARE(f.fileText(FiveStroke), expected.join(QStringLiteral("\r\n")));
        QCOMPARE(f.table.Texts.at(index), text);
        QCOMPARE(f.table.Codes.at(index), QStringLiteral("|n|"));
    }

    // Two entries with equal text and sum go after every existing line of that sum, in the order
    // they were added.
    void sameTextTwiceStandsInOrderOfArrival()
    {
        EditFixture f;
        f.load(FiveStroke, ShuangpinTable, FiveStrokeTable);
        f.edits.add(QStringLiteral("中"), QStringLiteral("p"), FiveStroke);
        f.edits.add(QStringLiteral("中"), QStringLiteral("q"), FiveStroke);
        QCOMPARE(f.fileText(FiveStroke),
            QStringLiteral(
                "|x|:ab:195\r\n|y|:a:97\r\n|z1|:中:-10544\r\n|z2|:中:-10544\r\n"
                "|p|:中:-10544\r\n|q|:中:-10544\r\n|w|:啊:-20319\r\n|v|:中国:-28470\r\n"));
    }

    // Every line whose text equals the given text exactly goes, whatever its code.
    void deleteRemovesEveryExactMatch_data()
    {
        QTest::addColumn<CodeKind>("selected");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("removed");
        QTest::newRow("both entries of a character")
            << FiveStroke << "中" << QStringList { "|z1|:中:-10544", "|z2|:中:-10544" };
        // Deleting 中国 leaves the lines of 中 alone.
        QTest::newRow("a word, not its first character")
            << FiveStroke << "中国" << QStringList { "|v|:中国:-28470" };
        // 中国 is cut to 中, so vs and vo go while vg (中国) stays.
        QTest::newRow("shuangpin takes the first character")
            << Shuangpin << "中国" << QStringList { "|vs|:中", "|vo|:中" };
        // The match is case-sensitive, so A and a are separate entries.
        QTest::newRow("upper case") << Shuangpin << "A" << QStringList { "|a|:A" };
        QTest::newRow("lower case") << Shuangpin << "a" << QStringList { "|b|:a" };
    }
    void deleteRemovesEveryExactMatch()
    {
        QFETCH(CodeKind, selected);
        QFETCH(QString, text);
        QFETCH(QStringList, removed);
        EditFixture f;
        f.load(selected, ShuangpinTable, FiveStrokeTable);
        const qint32 lastIndex = f.table.LastIndex;
        f.edits.remove(text, selected);
        QStringList expected = (selected == FiveStroke ? FiveStrokeTable : ShuangpinTable)
                                   .split(QStringLiteral("\r\n"));
        for (const QString& line : removed)
            QVERIFY(expected.removeOne(line));
        QCOMPARE(f.fileText(selected), expected.join(QStringLiteral("\r\n")));
        // The deleted entries keep their slots until the next load.
        QCOMPARE(f.table.LastIndex, lastIndex);
        // Each deleted slot keeps an empty code and text, and in the five-stroke table a sum of 0.
        // No shipped entry has any of these, so the counts equal the lines removed.
        QCOMPARE(f.table.Codes.count(QString()), removed.size());
        QCOMPARE(f.table.Texts.count(QString()), removed.size());
        if (selected == FiveStroke)
            QCOMPARE(f.table.AnsiSums.count(0), removed.size());
    }

    // Only the first match gets the new code; its sum and place stay the same.
    void changeGivesTheFirstExactMatchItsCode_data()
    {
        QTest::addColumn<CodeKind>("selected");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("oldLine");
        QTest::addColumn<QString>("newLine");
        // z1 becomes new, and z2 keeps its code.
        QTest::newRow("first of two, sum and place kept") << FiveStroke << "中"
                                                          << "|z1|:中:-10544"
                                                          << "|new|:中:-10544";
        QTest::newRow("a word, not its first character") << FiveStroke << "中国"
                                                         << "|v|:中国:-28470"
                                                         << "|new|:中国:-28470";
        QTest::newRow("shuangpin takes the first character") << Shuangpin << "中国"
                                                             << "|vs|:中"
                                                             << "|new|:中";
        QTest::newRow("upper case") << Shuangpin << "A"
                                    << "|a|:A"
                                    << "|new|:A";
    }
    void changeGivesTheFirstExactMatchItsCode()
    {
        QFETCH(CodeKind, selected);
        QFETCH(QString, text);
        QFETCH(QString, oldLine);
        QFETCH(QString, newLine);
        EditFixture f;
        f.load(selected, ShuangpinTable, FiveStrokeTable);
        // The blanks around "new" are trimmed, as Add trims them.
        f.edits.change(text, QStringLiteral(" new "), selected);
        QString expected = selected == FiveStroke ? FiveStrokeTable : ShuangpinTable;
        // Only the first occurrence of the old line is replaced.
        expected.replace(expected.indexOf(oldLine), oldLine.size(), newLine);
        QCOMPARE(f.fileText(selected), expected);
    }

    // The file is written by every edit the user confirmed, also a Delete that found nothing,
    // and by nothing else.
    void writesTheFileAfterEachConfirmedEdit_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("written");
        // A confirmed Delete writes even when nothing matched, while a Change that finds nothing
        // does not write.
        QTest::newRow("delete, nothing found") << Edit::Delete << "字" << true << true;
        QTest::newRow("change, nothing found") << Edit::Change << "字" << true << false;
        QTest::newRow("add, no") << Edit::Add << "字" << false << false;
        QTest::newRow("delete, no") << Edit::Delete << "中" << false << false;
        QTest::newRow("change, no") << Edit::Change << "中" << false << false;
    }
    void writesTheFileAfterEachConfirmedEdit()
    {
        QFETCH(Edit, edit);
        QFETCH(QString, text);
        QFETCH(bool, answer);
        QFETCH(bool, written);
        EditFixture f;
        f.load(FiveStroke, ShuangpinTable, FiveStrokeTable);
        const codetables::CodeTable before = f.table;
        // Marked by an old time of change rather than by other bytes, which an edit would read.
        const QDateTime marked = QDateTime::fromSecsSinceEpoch(1'000'000'000);
        QFile file(f.folder.codePath(FiveStrokeFile));
        // Opened for writing so that setFileTime can change the modification time.
        QVERIFY(file.open(QIODevice::ReadWrite)
            && file.setFileTime(marked, QFileDevice::FileModificationTime));
        file.close();
        // The confirmation answer for this row: false declines the edit.
        f.prompts.answer = answer;
        run(f, edit, FiveStroke, text, QStringLiteral("ab"));
        // In every row, including the Delete that found nothing, the table's entries are
        // unchanged.
        QVERIFY(sameEntries(f.table, before));
        // The time differs from the mark exactly when the edit wrote the file.
        QCOMPARE(QFileInfo(file).lastModified() != marked, written);
        // A write after a Delete that found nothing puts the same bytes back.
        QCOMPARE(f.fileText(FiveStroke), FiveStrokeTable);
    }

    // A failed save leaves the file as it was and puts the table back to match it.
    void failedSaveKeepsFileAndTable_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<CodeKind>("selected");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Cause>("cause");
        QTest::newRow("add, read-only file")
            << Edit::Add << FiveStroke << "字" << Cause::ReadOnlyFile;
        QTest::newRow("add, no code folder") << Edit::Add << Shuangpin << "字" << Cause::NoFolder;
        QTest::newRow("delete, read-only folder")
            << Edit::Delete << FiveStroke << "中" << Cause::ReadOnlyFolder;
        QTest::newRow("change, read-only file")
            << Edit::Change << Shuangpin << "中" << Cause::ReadOnlyFile;
        QTest::newRow("change, no code folder")
            << Edit::Change << FiveStroke << "中" << Cause::NoFolder;
    }
    void failedSaveKeepsFileAndTable()
    {
        QFETCH(Edit, edit);
        QFETCH(CodeKind, selected);
        QFETCH(QString, text);
        QFETCH(Cause, cause);
        EditFixture f;
        f.load(selected, ShuangpinTable, FiveStrokeTable);
        const codetables::CodeTable before = f.table;
        const QString name = selected == FiveStroke ? FiveStrokeFile : ShuangpinFile;
        const QString codeFolder = f.folder.path() + QStringLiteral("/code");
        const QString movedFolder = f.folder.path() + QStringLiteral("/moved");
        QString failedPath = f.folder.codePath(name);
        // Restores owner permissions on every exit, including an early return from a failed check,
        // so the folder can still be read and removed.
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(
                codeFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QFile::setPermissions(f.folder.codePath(name), QFile::ReadOwner | QFile::WriteOwner);
        });
        switch (cause) {
        case Cause::ReadOnlyFile:
            // The file itself cannot be written.
            QVERIFY(QFile::setPermissions(f.folder.codePath(name), QFile::ReadOwner));
            break;
        case Cause::ReadOnlyFolder:
            // The folder loses write permission though the file keeps it, and the failure message
            // must name the folder.
            QVERIFY(QFile::setPermissions(codeFolder, QFile::ReadOwner | QFile::ExeOwner));
            failedPath = codeFolder;
            break;
        case Cause::NoFolder:
            // The code folder is moved away. The save must not create it again, which is checked
            // below.
            QVERIFY(QDir().rename(codeFolder, movedFolder));
            failedPath = codeFolder;
            break;
        }

        run(f, edit, selected, text, QStringLiteral("ab"));

        // Two messages: the question, then the failure notice.
        QCOMPARE(f.prompts.shown.size(), 2);
        const QString shown = f.prompts.shown.last();
        QVERIFY2(shown.startsWith(notice("保存失败,编码库未改动:")), qPrintable(shown));
        // The failed path is shown with the platform's native separators.
        QVERIFY2(shown.endsWith(QDir::toNativeSeparators(failedPath)), qPrintable(shown));
        // The table is put back to the entries it held before the edit.
        QVERIFY(sameEntries(f.table, before));
        if (cause == Cause::NoFolder) {
            QVERIFY(!QFileInfo::exists(codeFolder));
            // The folder is moved back so that the file can be compared below.
            QVERIFY(QDir().rename(movedFolder, codeFolder));
        }
        QCOMPARE(f.fileText(selected), selected == FiveStroke ? FiveStrokeTable : ShuangpinTable);
    }

    // The practice program refuses a five-stroke file of more than 80,000 entries.
    void addStopsAtThePracticeLimit_data()
    {
        QTest::addColumn<CodeKind>("selected");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QStringList>("shown");
        const QStringList asked { question("你确定要向五笔库加添加:[字] 的编码吗?") };
        // 79999 live entries leave room for one more, so Add goes on to ask.
        QTest::newRow("one place left") << FiveStroke << 79999 << 0 << asked;
        // With 80000 live entries, the refusal comes before any question.
        QTest::newRow("full") << FiveStroke << 80000 << 0
                              << QStringList { error("五笔库已有80000条编码,练习程序最多只能读入"
                                                     "这么多,请先删除不用的词再添加.") };
        // A slot with an empty code is not counted, so 80000 slots with one of them deleted still
        // leave room.
        QTest::newRow("full, one deleted") << FiveStroke << 80000 << 1 << asked;
        QTest::newRow("shuangpin has no limit")
            << Shuangpin << 80000 << 0
            << QStringList { question("你确定要向双拼库加添加:[字] 的编码吗?") };
    }
    void addStopsAtThePracticeLimit()
    {
        QFETCH(CodeKind, selected);
        QFETCH(int, entries);
        QFETCH(int, deleted);
        QFETCH(QStringList, shown);
        EditFixture f;
        // The table is built in memory with no file behind it. complete is set so the not-loaded
        // refusal does not apply.
        f.table.kind = selected == FiveStroke ? codetables::CodeKind::FiveStroke
                                              : codetables::CodeKind::Shuangpin;
        f.table.complete = true;
        for (int i = 0; i < entries; ++i) {
            f.table.Texts.append(QStringLiteral("中"));
            f.table.Codes.append(i < deleted ? QString() : QStringLiteral("|k|"));
            f.table.AnsiSums.append(-10544);
        }
        // LastIndex follows its rule of the slot count minus one.
        f.table.LastIndex = entries - 1;
        // Declining the question keeps Add from saving; only the messages shown are checked.
        f.prompts.answer = false;
        f.edits.add(QStringLiteral("字"), QStringLiteral("pb"), selected);
        QCOMPARE(f.prompts.shown, shown);
    }
};

// Runs without a GUI; no window is needed for these edits.
QTEST_GUILESS_MAIN(TestTableEditor)
#include "tst_tableeditor.moc"
