// SPDX-License-Identifier: GPL-3.0-or-later
#include "codetables/codefilepath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace codetables;

// The paths of the code files below the data folder.
class TestCodeFilePath : public QObject {
    Q_OBJECT
private slots:
    // A folder written with or without a final separator gives the same path; a code file that
    // already exists under other letter case is returned with the case it has on disk.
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
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("Practice")));
        // Makes the parent folders and then opens the file for writing only to create it empty, so
        // that CodeFilePath finds a file on disk.
        if (!onDisk.isEmpty()) {
            QVERIFY(QDir(root.path()).mkpath(QFileInfo(onDisk).path()));
            QFile file(root.filePath(onDisk));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Folder and expected path are both made absolute under the same temporary root, so the
        // comparison is exact.
        QCOMPARE(CodeFilePath(root.filePath(folder), ShuangpinFileName), root.filePath(expected));
    }

    // With "/" as the program folder, the path must begin "/code/" and not "//code/".
    void rootProgramFolderGetsOneSeparator()
    {
        QCOMPARE(CodeFilePath(QStringLiteral("/"), FiveStrokeFileName).left(6),
            QStringLiteral("/code/"));
    }
};

QTEST_GUILESS_MAIN(TestCodeFilePath)
#include "tst_codefilepath.moc"
