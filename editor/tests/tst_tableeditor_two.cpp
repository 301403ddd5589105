// SPDX-License-Identifier: GPL-3.0-or-later
// Two editors on one code file, as two windows of the editor (in one run of it or in two) are:
// each edit starts from the file as it is, so that neither writes an old copy over the other's
// edit; a file the edit cannot read is never written over; the lock beside the file is waited
// for, and one left behind is taken over.
#include "editfixture.h"
#include "editor/logic/editmessages.h"
#include "platform/testing/unreadablefiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTest>

#include <optional>

using codetables::CodeKind;

Q_DECLARE_METATYPE(CodeKind)

using platform::testing::UnreadableFile;
using Unreadable = std::optional<UnreadableFile>;
Q_DECLARE_METATYPE(Unreadable)

namespace {

constexpr auto FiveStroke = CodeKind::FiveStroke;
constexpr auto Shuangpin = CodeKind::Shuangpin;

const QString FiveStrokeTable = QStringLiteral("|x|:ab:195\r\n"
                                               "|w|:啊:-20319\r\n"
                                               "|v|:中国:-28470\r\n");
const QString ShuangpinTable = QStringLiteral("|vs|:中\r\n"
                                              "|gr|:国\r\n");

// A second editor on the fixture's program folder, with a table and prompts of its own.
struct OtherEditor {
    explicit OtherEditor(const EditFixture& f, codetables::LockTiming timing = {})
        : edits(table, f.folder.path(), prompts, timing)
    {
    }
    codetables::CodeTable table;
    RecordedPrompts prompts;
    editor::TableEditor edits;

    // Loads as the window does; what the load told is no prompt of the edits.
    void load(CodeKind selected)
    {
        edits.load(selected);
        prompts.shown.clear();
    }
};

QString fileName(CodeKind selected)
{
    return selected == FiveStroke ? FiveStrokeFile : ShuangpinFile;
}

QString lockPath(const EditFixture& f, CodeKind selected)
{
    return f.folder.codePath(fileName(selected)) + QStringLiteral(".lock");
}

} // namespace

class TestTwoEditors : public QObject {
    Q_OBJECT
private slots:
    // A adds a word, then B, which read the file before A's edit, adds another: the file holds
    // both. A then deletes B's word: the file holds A's and not B's, and every other byte is as
    // before. Each editor says once that it read the file again, and only when it did.
    void neitherLosesTheOthersEdit_data()
    {
        QTest::addColumn<CodeKind>("selected");
        QTest::addColumn<QString>("wordA");
        QTest::addColumn<QString>("wordB");
        QTest::addColumn<QString>("bothAdded");
        QTest::addColumn<QString>("afterDelete");
        QTest::newRow("five-stroke")
            << FiveStroke << "qa"
            << "qb" << QStringLiteral("|qb|:qb:211\r\n|qa|:qa:210\r\n") + FiveStrokeTable
            << QStringLiteral("|qa|:qa:210\r\n") + FiveStrokeTable;
        QTest::newRow("shuangpin")
            << Shuangpin << "甲"
            << "乙" << ShuangpinTable + QStringLiteral("|qa|:甲\r\n|qb|:乙\r\n")
            << ShuangpinTable + QStringLiteral("|qa|:甲\r\n");
    }
    void neitherLosesTheOthersEdit()
    {
        QFETCH(CodeKind, selected);
        QFETCH(QString, wordA);
        QFETCH(QString, wordB);
        QFETCH(QString, bothAdded);
        QFETCH(QString, afterDelete);
        EditFixture a;
        a.load(selected, ShuangpinTable, FiveStrokeTable);
        OtherEditor b(a);
        b.load(selected);

        a.edits.add(wordA, QStringLiteral("qa"), selected);
        b.edits.add(wordB, QStringLiteral("qb"), selected);
        QCOMPARE(a.fileText(selected), bothAdded);
        QCOMPARE(b.prompts.shown,
            (QStringList { question(editor::addQuestion(selected, wordB)),
                notice(editor::tableReloaded(selected)) }));

        // B's table is the file now: its next edit reads nothing again and says nothing of it.
        b.prompts.shown.clear();
        b.edits.change(wordB, QStringLiteral("qb"), selected);
        QCOMPARE(b.prompts.shown,
            (QStringList {
                question(editor::changeQuestion(selected, wordB)), notice("更改成功!") }));

        a.prompts.shown.clear();
        a.edits.remove(wordB, selected);
        QCOMPARE(a.prompts.shown,
            (QStringList { question(editor::deleteQuestion(selected, wordB)),
                notice(editor::tableReloaded(selected)) }));
        QCOMPARE(a.fileText(selected), afterDelete);
        QVERIFY(!QFileInfo::exists(lockPath(a, selected)));
    }

    // A change that keeps the file's size is seen all the same: B changes the code of A's word
    // to one as long, and A's next edit keeps B's code.
    void seesAChangeOfTheSameSize()
    {
        EditFixture a;
        a.load(FiveStroke, ShuangpinTable, FiveStrokeTable);
        OtherEditor b(a);
        b.load(FiveStroke);
        a.edits.add(QStringLiteral("qa"), QStringLiteral("qa"), FiveStroke);
        const qint64 sizeWithQa = QFileInfo(a.folder.codePath(FiveStrokeFile)).size();

        b.edits.change(QStringLiteral("qa"), QStringLiteral("qz"), FiveStroke);
        QCOMPARE(b.prompts.shown.last(), notice("更改成功!"));
        QCOMPARE(QFileInfo(a.folder.codePath(FiveStrokeFile)).size(), sizeWithQa);

        a.edits.remove(QStringLiteral("啊"), FiveStroke);
        QCOMPARE(a.fileText(FiveStroke),
            QStringLiteral("|qz|:qa:210\r\n|x|:ab:195\r\n|v|:中国:-28470\r\n"));
    }

    // The file as another program left it, at the moment of the edit.
    void editsOnlyAFileItCanRead_data()
    {
        QTest::addColumn<QString>("replacement"); // empty: the file is removed
        QTest::addColumn<bool>("folder"); // the file becomes a folder
        QTest::addColumn<QString>("fileAfter"); // empty: as the replacement left it
        QTest::addColumn<int>("messages"); // after the question
        QTest::newRow("removed: written anew")
            << QString() << false << QStringLiteral("|qa|:qa:210\r\n") + FiveStrokeTable << 0;
        QTest::newRow("a folder now: left alone") << QString() << true << QString() << 1;
        QTest::newRow("no longer a whole table: left alone")
            << QStringLiteral("|x|:ab:195\r\n|y|:a:99999999999\r\n") << false << QString() << 1;
    }
    void editsOnlyAFileItCanRead()
    {
        QFETCH(QString, replacement);
        QFETCH(bool, folder);
        QFETCH(QString, fileAfter);
        QFETCH(int, messages);
        EditFixture f;
        f.load(FiveStroke, ShuangpinTable, FiveStrokeTable);
        const QString path = f.folder.codePath(FiveStrokeFile);
        QVERIFY(QFile::remove(path));
        if (folder)
            QVERIFY(QDir().mkdir(path));
        else if (!replacement.isEmpty())
            QVERIFY(f.folder.writeText(FiveStrokeFile, replacement));

        f.edits.add(QStringLiteral("qa"), QStringLiteral("qa"), FiveStroke);
        QCOMPARE(f.prompts.shown.size(), 1 + messages);
        if (messages > 0) // the load's own message, naming the table
            QVERIFY2(f.prompts.shown.last().startsWith(notice("打开五笔字库时出现异常:")),
                qPrintable(f.prompts.shown.last()));
        if (folder)
            QVERIFY(QFileInfo(path).isDir());
        else
            QCOMPARE(f.fileText(FiveStroke), fileAfter.isEmpty() ? replacement : fileAfter);
    }

    // While another editor holds the lock, an edit waits for it, then gives up and changes
    // nothing.
    void waitsForTheLockAndGivesUp()
    {
        EditFixture f;
        f.load(Shuangpin, ShuangpinTable, FiveStrokeTable);
        OtherEditor late(f, { std::chrono::milliseconds(0), std::chrono::milliseconds(10000) });
        late.load(Shuangpin);
        const codetables::CodeTable before = late.table;
        QLockFile held(lockPath(f, Shuangpin));
        QVERIFY(held.tryLock(0));

        late.edits.add(QStringLiteral("甲"), QStringLiteral("qa"), Shuangpin);
        QCOMPARE(late.prompts.shown,
            (QStringList { question(editor::addQuestion(Shuangpin, QStringLiteral("甲"))),
                notice(editor::TableBusy.toString()) }));
        QCOMPARE(late.table.Texts, before.Texts);
        QCOMPARE(f.fileText(Shuangpin), ShuangpinTable);
    }

    // What is no lock file in its place is said, never waited on or read without end, and the
    // edit changes nothing.
    void somethingElseInPlaceOfTheLockIsSaid_data()
    {
        QTest::addColumn<Unreadable>("kind"); // none: a folder
        QTest::newRow("named pipe") << Unreadable(UnreadableFile::Pipe);
        QTest::newRow("link to /dev/zero") << Unreadable(UnreadableFile::LinkToZeroDevice);
        QTest::newRow("folder") << Unreadable();
    }
    void somethingElseInPlaceOfTheLockIsSaid()
    {
        QFETCH(Unreadable, kind);
        EditFixture f;
        f.load(Shuangpin, ShuangpinTable, FiveStrokeTable);
        const QString lock = lockPath(f, Shuangpin);
        if (kind)
            QVERIFY(platform::testing::makeUnreadableFile(*kind, lock, 0));
        else
            QVERIFY(QDir().mkdir(lock));

        f.edits.add(QStringLiteral("甲"), QStringLiteral("qa"), Shuangpin);
        QCOMPARE(f.fileText(Shuangpin), ShuangpinTable);
        QVERIFY(!f.prompts.shown.filter(QDir::toNativeSeparators(lock)).isEmpty());
    }

    // A lock file that an editor on another machine left when it died is taken over once it is
    // older than the stale time.
    void takesOverALockLeftBehind()
    {
        EditFixture f;
        f.load(Shuangpin, ShuangpinTable, FiveStrokeTable);
        QFile left(lockPath(f, Shuangpin));
        QVERIFY(left.open(QIODevice::WriteOnly));
        QVERIFY(left.write("4242\nlexmend\nanother-machine\n") > 0 && left.flush());
        QVERIFY(left.setFileTime(
            QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        left.close();

        f.edits.add(QStringLiteral("甲"), QStringLiteral("qa"), Shuangpin);
        QCOMPARE(f.fileText(Shuangpin), ShuangpinTable + QStringLiteral("|qa|:甲\r\n"));
        QVERIFY(!QFileInfo::exists(left.fileName()));
    }
};

QTEST_GUILESS_MAIN(TestTwoEditors)
#include "tst_tableeditor_two.moc"
