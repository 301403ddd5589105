#include "ui/filelistbox.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>

static void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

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
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        for (const char* name : { "b.txt", "A.txt", "文章.txt", ".hidden" })
            touch(m_folder->filePath(QString::fromUtf8(name)));
        QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("sub")));
    }

    void listsFileNamesOnly()
    {
        ui::FileListBox list;
        QCOMPARE(list.setFolder(m_folder->path()), std::nullopt);
        QCOMPARE(list.folder(), m_folder->path());
        QCOMPARE(names(list), QStringList({ "A.txt", "b.txt", "文章.txt" }));
        QVERIFY(list.selectedFileName().isEmpty());
    }

    void selectedNameAndClick()
    {
        ui::FileListBox list;
        QCOMPARE(list.setFolder(m_folder->path()), std::nullopt);
        list.resize(200, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy clicks(&list, &ui::FileListBox::fileClicked);
        const QRect second = list.visualItemRect(list.item(1));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(list.selectedFileName(), QStringLiteral("b.txt"));
    }

    void refreshSeesNewFiles()
    {
        ui::FileListBox list;
        QCOMPARE(list.setFolder(m_folder->path()), std::nullopt);
        touch(m_folder->filePath(QStringLiteral("c.txt")));
        QCOMPARE(list.count(), 3);
        QCOMPARE(list.refresh(), std::nullopt);
        QCOMPARE(names(list), QStringList({ "A.txt", "b.txt", "c.txt", "文章.txt" }));
    }

    void aFolderThatCannotBeListedFailsWithTheSystemsDescription_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<int>("error");
        QTest::newRow("missing") << "练习文件/右手练习" << ENOENT;
        QTest::newRow("a file") << "b.txt" << ENOTDIR;
    }
    void aFolderThatCannotBeListedFailsWithTheSystemsDescription()
    {
        QFETCH(QString, relative);
        QFETCH(int, error);
        ui::FileListBox list;
        QCOMPARE(list.setFolder(m_folder->path()), std::nullopt);
        const QString bad = m_folder->filePath(relative);
        const std::optional<QString> problem = list.setFolder(bad);
        QVERIFY(problem);
        QVERIFY2(problem->startsWith(QString::fromLocal8Bit(std::strerror(error))),
            qPrintable(*problem));
        QVERIFY(problem->contains(QDir::toNativeSeparators(bad)));
        QCOMPARE(list.folder(), m_folder->path());
        QCOMPARE(list.count(), 3);
    }

    void refreshOfAVanishedFolderFails()
    {
        ui::FileListBox list;
        QCOMPARE(list.setFolder(m_folder->filePath(QStringLiteral("sub"))), std::nullopt);
        QVERIFY(QDir(m_folder->path()).rmdir(QStringLiteral("sub")));
        QVERIFY(list.refresh().has_value());
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

QTEST_MAIN(TestFileListBox)
#include "tst_filelistbox.moc"
