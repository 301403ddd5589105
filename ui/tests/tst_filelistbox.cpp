// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/testing/unreadablefiles.h"
#include "ui/filelistbox.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <optional>

using platform::testing::UnreadableFile;
using Unreadable = std::optional<UnreadableFile>;
// Lets an optional UnreadableFile be a QTest data column and pass through QFETCH; an empty value
// is the case where the list is a folder.
Q_DECLARE_METATYPE(Unreadable)

static void touch(const QString& path)
{
    // Opening for writing creates the file empty; a failed QVERIFY here returns only from this
    // helper, so the failure is recorded while the calling test goes on.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Gathers item texts row by row, so a test can compare the whole shown order at once.
static QStringList names(const QListWidget& list)
{
    QStringList result;
    for (int row = 0; row < list.count(); ++row)
        result << list.item(row)->text();
    return result;
}

class TestFileListBox : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test: a new temporary folder with three plain files, a dot-file and a
    // subfolder sub, of which the tests expect only the three plain files to be listed.
    void init()
    {
        // Replacing the pointer destroys the previous test's QTemporaryDir, which by default
        // removes its folder.
        m_folder = std::make_unique<QTemporaryDir>();
        for (const char* name : { "b.txt", "A.txt", "文章.txt", ".hidden" })
            touch(m_folder->filePath(QString::fromUtf8(name)));
        QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("sub")));
    }

    void listsFileNamesOnly()
    {
        ui::FileListBox list;
        // setFolder gives no value on success and a description of the failure otherwise.
        QCOMPARE(list.setFolder(m_folder->path()), std::nullopt);
        QCOMPARE(list.folder(), m_folder->path());
        QCOMPARE(names(list), QStringList({ "A.txt", "b.txt", "文章.txt" }));
        QVERIFY(list.selectedFileName().isEmpty());
    }

    // Numbers inside names by their value; names of the folder's own list first, in its order.
    void namesInTheOrderAReaderExpects_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("shown");
        // Numbers compare by value and letter case does not decide: psalm 2 precedes Psalm 19 and
        // Psalm 145, and 论语9 precedes 论语10.
        QTest::newRow("numbers by value") << QStringList { "Psalm 145.txt", "psalm 2.txt",
            "Psalm 19.txt", "论语10.txt", "论语9.txt" }
                                          << QStringList {}
                                          << QStringList { "psalm 2.txt", "Psalm 19.txt",
                                                 "Psalm 145.txt", "论语9.txt", "论语10.txt" };
        QTest::newRow("a name without a number first")
            << QStringList { "a10.txt", "a.txt", "a2.txt", "a1.txt" } << QStringList {}
            << QStringList { "a.txt", "a1.txt", "a2.txt", "a10.txt" };
        // Names compare by the part before the dot: lesson is a prefix of lesson 1 and so precedes
        // it, lessons follows lesson 2 because a space sorts before s, and l1 comes first since 1
        // sorts before e.
        QTest::newRow("before its numbered kin, by what stands before the dot")
            << QStringList { "lesson 2.txt", "lesson.txt", "lesson 1.txt", "lessons.txt", "l1" }
            << QStringList {}
            << QStringList { "l1", "lesson.txt", "lesson 1.txt", "lesson 2.txt", "lessons.txt" };
        // The parts before the dot are v1, v1.2 and v1.10, and 2 is below 10 by value.
        QTest::newRow("numbers after a dot in the name") << QStringList { "v1.10.txt", "v1.txt",
            "v1.2.txt" } << QStringList {} << QStringList { "v1.txt", "v1.2.txt", "v1.10.txt" };
        // Listed names come first in the list's order, gone.txt is dropped as it names no given
        // file, and the rest follow in reader order, 9 before 10.
        QTest::newRow("the folder's own order first")
            << QStringList { "七言古诗01.txt", "my text 10.txt", "五言古诗01.txt", "my text 9.txt" }
            << QStringList { "五言古诗01.txt", "gone.txt", "七言古诗01.txt" }
            << QStringList { "五言古诗01.txt", "七言古诗01.txt", "my text 9.txt",
                   "my text 10.txt" };
    }
    void namesInTheOrderAReaderExpects()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, listed);
        // readerOrder is static, so no folder is read; QTEST compares its result with the shown
        // column.
        QTEST(ui::FileListBox::readerOrder(names, listed), "shown");
    }

    void theListOfAFolderIsReadFromIt()
    {
        QFile order(m_folder->filePath(QStringLiteral(".order")));
        QVERIFY(order.open(QIODevice::WriteOnly));
        order.write("文章.txt\nb.txt\n");
        order.close();
        ui::FileListBox list;
        QCOMPARE(list.setFolder(m_folder->path()), std::nullopt);
        // Listed names keep the list's order and the unlisted A.txt follows them.
        QCOMPARE(names(list), QStringList({ "文章.txt", "b.txt", "A.txt" }));
    }

    // A list that is no small file is never waited on nor read without end: the names are listed
    // by name, and the list says why it was not read.
    void anUnreadableListIsSaidAndTheNamesListedByName_data()
    {
        QTest::addColumn<Unreadable>("kind"); // none: a folder
        QTest::newRow("named pipe") << Unreadable(UnreadableFile::Pipe);
        QTest::newRow("link to /dev/zero") << Unreadable(UnreadableFile::LinkToZeroDevice);
        QTest::newRow("too large") << Unreadable(UnreadableFile::OverBound);
        QTest::newRow("folder") << Unreadable();
    }
    void anUnreadableListIsSaidAndTheNamesListedByName()
    {
        QFETCH(Unreadable, kind);
        const QString order = m_folder->filePath(QStringLiteral(".order"));
        // MaxOrderBytes is passed so that the too-large case can make a file beyond it.
        if (kind)
            QVERIFY(platform::testing::makeUnreadableFile(
                *kind, order, ui::FileListBox::MaxOrderBytes));
        else
            QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral(".order")));
        ui::FileListBox list;
        // An unreadable list does not make setFolder fail; it is reported through orderProblem
        // instead.
        QCOMPARE(list.setFolder(m_folder->path()), std::nullopt);
        QCOMPARE(names(list), QStringList({ "A.txt", "b.txt", "文章.txt" }));
        // The problem ends with the list's path in native separators, and orderProblemText builds
        // a message that contains it.
        QVERIFY(list.orderProblem().endsWith(QDir::toNativeSeparators(order)));
        QVERIFY(ui::orderProblemText(list.orderProblem()).contains(list.orderProblem()));
        // A folder without a list has no problem with it.
        QCOMPARE(list.setFolder(m_folder->filePath(QStringLiteral("sub"))), std::nullopt);
        // The earlier problem is not kept once another folder is set.
        QVERIFY(list.orderProblem().isEmpty());
    }

    // A name wider than the list: no horizontal scroll bar, and the whole name as its tooltip.
    void aLongNameIsReadableWhole()
    {
        const QString longName
            = QStringLiteral("a rather long name for a practice text of mine.txt");
        touch(m_folder->filePath(longName));
        ui::FileListBox list;
        list.resize(120, 200);
        QCOMPARE(list.setFolder(m_folder->path()), std::nullopt);
        list.show();
        // Scroll bar visibility is only checked once the window is shown and laid out at 120
        // pixels, narrower than the long name.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(!list.horizontalScrollBar()->isVisible());
        const QList<QListWidgetItem*> found = list.findItems(longName, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // Only a name that does not fit gets a tooltip; A.txt fits and has none.
        QCOMPARE(found.first()->toolTip(), longName);
        QCOMPARE(list.findItems(QStringLiteral("A.txt"), Qt::MatchExactly).first()->toolTip(),
            QString());
    }

    void selectedNameAndClick()
    {
        ui::FileListBox list;
        QCOMPARE(list.setFolder(m_folder->path()), std::nullopt);
        list.resize(200, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy clicks(&list, &ui::FileListBox::fileClicked);
        // Row 1 is b.txt in the default order A.txt, b.txt, 文章.txt.
        const QRect second = list.visualItemRect(list.item(1));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
        // One click emits fileClicked once and selects the clicked name.
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(list.selectedFileName(), QStringLiteral("b.txt"));
    }

    void refreshSeesNewFiles()
    {
        ui::FileListBox list;
        QCOMPARE(list.setFolder(m_folder->path()), std::nullopt);
        touch(m_folder->filePath(QStringLiteral("c.txt")));
        // A file made after setFolder is not shown until refresh: the count stays 3.
        QCOMPARE(list.count(), 3);
        // refresh rereads the same folder and, like setFolder, gives no value on success.
        QCOMPARE(list.refresh(), std::nullopt);
        QCOMPARE(names(list), QStringList({ "A.txt", "b.txt", "c.txt", "文章.txt" }));
    }

    void aFolderThatCannotBeListedFailsWithTheSystemsDescription_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<int>("error");
        // A missing path fails with ENOENT, and a plain file named as the folder with ENOTDIR.
        QTest::newRow("missing") << "练习文件/右手练习" << ENOENT;
        QTest::newRow("a file") << "b.txt" << ENOTDIR;
    }
    void aFolderThatCannotBeListedFailsWithTheSystemsDescription()
    {
        QFETCH(QString, relative);
        QFETCH(int, error);
        ui::FileListBox list;
        // A good folder is set first so the test can check that a failure leaves it in place.
        QCOMPARE(list.setFolder(m_folder->path()), std::nullopt);
        const QString bad = m_folder->filePath(relative);
        const std::optional<QString> problem = list.setFolder(bad);
        QVERIFY(problem);
        // The message begins with the system's text for the error and names the path in native
        // separators; QVERIFY2 prints it if the start differs.
        QVERIFY2(problem->startsWith(QString::fromLocal8Bit(std::strerror(error))),
            qPrintable(*problem));
        QVERIFY(problem->contains(QDir::toNativeSeparators(bad)));
        // A failed setFolder keeps the previous folder and its three names.
        QCOMPARE(list.folder(), m_folder->path());
        QCOMPARE(list.count(), 3);
    }

    void refreshOfAVanishedFolderFails()
    {
        ui::FileListBox list;
        QCOMPARE(list.setFolder(m_folder->filePath(QStringLiteral("sub"))), std::nullopt);
        // The folder vanishes after it was listed, so refresh must give a description.
        QVERIFY(QDir(m_folder->path()).rmdir(QStringLiteral("sub")));
        QVERIFY(list.refresh().has_value());
    }

private:
    // Held by pointer so init can make a new folder for each test.
    std::unique_ptr<QTemporaryDir> m_folder;
};

QTEST_MAIN(TestFileListBox)
#include "tst_filelistbox.moc"
