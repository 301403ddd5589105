// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule of where the data lives (platform::DataLayout), for the portable and the installed
// layout, on folders made for each test.
#include "platform/datafolders.h"
#include "platform/learnercopies.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

// Makes every missing parent folder first, then writes. It returns false if mkpath fails, the file
// cannot be opened, or fewer bytes are written than given, so a QVERIFY around it catches a
// blocked path. Opening WriteOnly truncates, so writing over an existing copy replaces all of its
// text.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as "<missing>", so a compare against expected text fails
    // with a clear value. The link case relies on this to show that elsewhere.txt was never made.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The data folders as assets/ has them, below `folder`.
bool writeData(const QString& folder)
{
    // The && chain stops at the first failed write. Going by the tests below, the two code tables
    // and the two practice texts are the files copied to the learner, while NOTICE, the voice and
    // the article stay where they ship.
    return writeFile(folder + "/code/SpellCode.txt", "spell")
        && writeFile(folder + "/code/fiveCode.txt", "five")
        && writeFile(folder + "/code/NOTICE", "notice") && writeFile(folder + "/voice/a.wav", "a")
        && writeFile(folder + "/Spellfile/one.txt", "article")
        && writeFile(folder + "/练习文件/双手并击/Ruth.txt", "ruth")
        && writeFile(folder + "/练习文件/左手练习/01.txt", "left");
}

QByteArray sha256(const QByteArray& bytes)
{
    // Hex digest of the bytes, in the form the test writes into shipped-before.sha256 as "<digest>
    // <path>" lines.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// An install whose shipped data and learner's folder lie in one temporary folder.
struct Install {
    // Declared first because members are initialised in declaration order, and the two paths below
    // call root.filePath.
    QTemporaryDir root;
    QString shipped = root.filePath("usr/share/chordlet-data");
    QString learner = root.filePath("learner");
    // Stays default-built until the constructor has written the shipped data, since dataLayout's
    // answer depends on what is on disk; with no data it gives a portable layout, as
    // noDataAnywhereStaysPortable shows.
    platform::DataLayout layout;

    // usr/bin is made so that the shipped data lies in share beside bin. The learner folder is not
    // created here; the first updateLearnerCopies makes it.
    Install()
    {
        QDir().mkpath(root.filePath("usr/bin"));
        writeData(shipped);
        layout = platform::dataLayout(root.filePath("usr/bin"), learner);
    }
};

} // namespace

// Each slot builds its own tree under a QTemporaryDir, which is removed when the slot returns, so
// no test sees another's files.
class TestDataFolders : public QObject {
    Q_OBJECT
private slots:
    // Data lies both in bin and in share beside it. The portable layout must point both folders at
    // bin and copy nothing, and dataFolderHolding must answer bin for the voices.
    void portableWhenTheProgramFolderHoldsTheData()
    {
        QTemporaryDir root;
        const QString bin = root.filePath("bin");
        QVERIFY(writeData(bin));
        // Even with an installed copy beside it, the program's own folder wins.
        QVERIFY(writeData(root.filePath("share/chordlet-data")));
        const platform::DataLayout layout = platform::dataLayout(bin, root.filePath("learner"));
        QVERIFY(!layout.installed);
        QCOMPARE(layout.learnerFolder, bin);
        QCOMPARE(layout.shippedFolder, bin);
        QVERIFY(platform::updateLearnerCopies(layout).failures.isEmpty());
        // A portable layout makes no learner copies, so the learner path passed in must never be
        // created.
        QVERIFY(!QFileInfo::exists(root.filePath("learner")));
        QCOMPARE(
            platform::dataFolderHolding(layout.learnerFolder, layout.shippedFolder, "voice"), bin);
    }

    // bin holds no data and its sibling share folder does, so the layout is installed and takes
    // the learner folder exactly as passed.
    void installedReadsShareBesideBin()
    {
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath("usr/bin")));
        QVERIFY(writeData(root.filePath("usr/share/chordlet-data")));
        const QString learner = root.filePath("home/.local/share/chordlet");
        const platform::DataLayout layout = platform::dataLayout(root.filePath("usr/bin"), learner);
        QVERIFY(layout.installed);
        QCOMPARE(layout.learnerFolder, learner);
        QCOMPARE(layout.shippedFolder, root.filePath("usr/share/chordlet-data"));
    }

    // The shipped folder is found relative to the program's own folder, not at a fixed prefix.
    // After usr is renamed to opt/elsewhere, share still sits beside the new bin.
    void aMovedPrefixStillFindsItsData()
    {
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath("usr/bin")));
        QVERIFY(writeData(root.filePath("usr/share/chordlet-data")));
        QVERIFY(QDir().mkpath(root.filePath("opt")));
        QVERIFY(QDir(root.path()).rename("usr", "opt/elsewhere"));
        const platform::DataLayout layout
            = platform::dataLayout(root.filePath("opt/elsewhere/bin"), root.filePath("learner"));
        QVERIFY(layout.installed);
        QCOMPARE(layout.shippedFolder, root.filePath("opt/elsewhere/share/chordlet-data"));
    }

    void aReadOnlyProgramFolderWithDataIsShipped()
    {
        // Root passes permission checks regardless of mode bits, so the read-only folder would not
        // count as read-only.
        if (geteuid() == 0)
            QSKIP("root may write into any folder");
        QTemporaryDir root;
        const QString bin = root.filePath("bin");
        QVERIFY(writeData(bin));
        // With no WriteOwner bit, bin holds data but cannot take the learner's copies. The test
        // expects an installed layout that reads shipped data from bin itself.
        QVERIFY(QFile::setPermissions(bin, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const platform::DataLayout layout = platform::dataLayout(bin, root.filePath("learner"));
        // Write permission is put back before any check, so that if a QVERIFY below fails and
        // returns, QTemporaryDir can still delete the files inside bin.
        QVERIFY(QFile::setPermissions(
            bin, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QVERIFY(layout.installed);
        QCOMPARE(layout.learnerFolder, root.filePath("learner"));
        QCOMPARE(layout.shippedFolder, bin);
    }

    // Neither bin nor any share folder holds data; the layout stays portable, with the learner
    // folder at bin.
    void noDataAnywhereStaysPortable()
    {
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath("bin")));
        const platform::DataLayout layout
            = platform::dataLayout(root.filePath("bin"), root.filePath("learner"));
        QVERIFY(!layout.installed);
        QCOMPARE(layout.learnerFolder, root.filePath("bin"));
    }

    void firstStartCopiesTheLearnersFilesOnly()
    {
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath("usr/bin")));
        const QString shipped = root.filePath("usr/share/chordlet-data");
        QVERIFY(writeData(shipped));
        const QString learner = root.filePath("learner/chordlet");
        const platform::DataLayout layout = platform::dataLayout(root.filePath("usr/bin"), learner);
        // Compared with an empty QStringList rather than tested with isEmpty, so that a failure
        // prints the failing paths.
        QCOMPARE(platform::updateLearnerCopies(layout).failures, QStringList());
        QCOMPARE(readFile(learner + "/code/SpellCode.txt"), "spell");
        QCOMPARE(readFile(learner + "/code/fiveCode.txt"), "five");
        QCOMPARE(readFile(learner + "/练习文件/双手并击/Ruth.txt"), "ruth");
        QCOMPARE(readFile(learner + "/练习文件/左手练习/01.txt"), "left");
        // Articles, voices and the rest are read where they ship.
        QVERIFY(!QFileInfo::exists(learner + "/code/NOTICE"));
        QVERIFY(!QFileInfo::exists(learner + "/voice"));
        QVERIFY(!QFileInfo::exists(learner + "/Spellfile"));
        // The voice and article folders were not copied, so dataFolderHolding answers the shipped
        // folder for them. The practice-text folder was copied, so it answers the learner's.
        QCOMPARE(platform::dataFolderHolding(learner, shipped, "voice"), shipped);
        QCOMPARE(platform::dataFolderHolding(learner, shipped, "Spellfile"), shipped);
        QCOMPARE(platform::dataFolderHolding(learner, shipped, "练习文件"), learner);
        // The learner's copies can be written, whatever the shipped files' permissions.
        QVERIFY(QFileInfo(learner + "/code/SpellCode.txt").permissions() & QFileDevice::WriteOwner);
    }

    void anEditedTableIsNeverOverwritten()
    {
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath("usr/bin")));
        const QString shipped = root.filePath("usr/share/chordlet-data");
        QVERIFY(writeData(shipped));
        const QString learner = root.filePath("learner");
        const platform::DataLayout layout = platform::dataLayout(root.filePath("usr/bin"), learner);
        QVERIFY(platform::updateLearnerCopies(layout).failures.isEmpty());
        // Set-up for the upgrade: one table edited, one table and one practice text removed, and a
        // file of the learner's own added.
        QVERIFY(writeFile(learner + "/code/SpellCode.txt", "edited"));
        QVERIFY(QFile::remove(learner + "/code/fiveCode.txt"));
        QVERIFY(QFile::remove(learner + "/练习文件/左手练习/01.txt"));
        QVERIFY(writeFile(learner + "/练习文件/双手并击/mine.txt", "mine"));
        // An upgrade brings new shipped files.
        QVERIFY(writeFile(shipped + "/code/SpellCode.txt", "spell 2"));
        QVERIFY(writeFile(shipped + "/code/fiveCode.txt", "five 2"));
        const platform::LearnerCopies copies = platform::updateLearnerCopies(layout);
        QVERIFY(copies.failures.isEmpty());
        // Only the edited table is named. The removed table comes back with its new text "five 2",
        // and the removed practice text comes back as shipped. The learner's own file and the
        // shipped files are left alone.
        QCOMPARE(copies.keptEdits, QStringList { "code/SpellCode.txt" });
        QCOMPARE(readFile(learner + "/code/SpellCode.txt"), "edited");
        QCOMPARE(readFile(learner + "/code/fiveCode.txt"), "five 2");
        QCOMPARE(readFile(learner + "/练习文件/左手练习/01.txt"), "left");
        QCOMPARE(readFile(learner + "/练习文件/双手并击/mine.txt"), "mine");
        QCOMPARE(readFile(shipped + "/code/SpellCode.txt"), "spell 2");
    }

    void aTableOfOtherLetterCaseCounts()
    {
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath("usr/bin")));
        QVERIFY(writeData(root.filePath("usr/share/chordlet-data")));
        const QString learner = root.filePath("learner");
        // The learner already has the table under another letter case. The test expects it to
        // count as that table: no SpellCode.txt is added, fiveCode.txt goes into the existing Code
        // folder, and "mine" stays.
        QVERIFY(writeFile(learner + "/Code/SPELLCODE.TXT", "mine"));
        const platform::DataLayout layout = platform::dataLayout(root.filePath("usr/bin"), learner);
        QVERIFY(platform::updateLearnerCopies(layout).failures.isEmpty());
        QStringList names = QDir(learner + "/Code").entryList(QDir::Files);
        // A case-sensitive sort fixes the order, since 'S' (0x53) sorts before 'f' (0x66).
        names.sort(Qt::CaseSensitive);
        QCOMPARE(names, QStringList({ "SPELLCODE.TXT", "fiveCode.txt" }));
        QCOMPARE(readFile(learner + "/Code/SPELLCODE.TXT"), "mine");
    }

    void theLearnersOwnArticlesAndVoicesWin()
    {
        QTemporaryDir root;
        const QString shipped = root.filePath("share");
        QVERIFY(writeData(shipped));
        const QString learner = root.filePath("learner");
        QVERIFY(writeFile(learner + "/voice/a.wav", "mine"));
        // The learner's folder wins when it holds the named folder, and otherwise the shipped one
        // does. An empty shipped path gives the learner's folder even when it lacks the named
        // folder.
        QCOMPARE(platform::dataFolderHolding(learner, shipped, "voice"), learner);
        QCOMPARE(platform::dataFolderHolding(learner, shipped, "Spellfile"), shipped);
        QCOMPARE(platform::dataFolderHolding(learner, QString(), "Spellfile"), learner);
    }

    void aCopyThatFailsIsReported()
    {
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath("usr/bin")));
        QVERIFY(writeData(root.filePath("usr/share/chordlet-data")));
        const QString learner = root.filePath("learner");
        // A file where the code folder should be: no table can be copied below it.
        QVERIFY(writeFile(learner + "/code", "not a folder"));
        const platform::DataLayout layout = platform::dataLayout(root.filePath("usr/bin"), learner);
        const QStringList failures = platform::updateLearnerCopies(layout).failures;
        // Two failures, one for each table under code: SpellCode.txt and fiveCode.txt.
        QCOMPARE(failures.size(), 2);
        QVERIFY2(failures[0].contains(learner + "/code"), qPrintable(failures[0]));
        // The practice texts are copied all the same.
        QCOMPARE(readFile(learner + "/练习文件/双手并击/Ruth.txt"), "ruth");
    }

    // With the prefix ~/.local, share/chordlet is the learner's folder: an install of 0.1 put the
    // shipped data there, and the learner may have edited its tables since.
    void anInstallIntoTheLearnersFolderStaysTheLearners()
    {
        QTemporaryDir root;
        const QString prefix = root.filePath(".local");
        QVERIFY(QDir().mkpath(prefix + "/bin"));
        QVERIFY(writeData(prefix + "/share/chordlet-data"));
        const QString learner = prefix + "/share/chordlet";
        QVERIFY(writeData(learner));
        QVERIFY(writeFile(learner + "/code/SpellCode.txt", "edited"));
        // A practice text that exists only in the shipped folder. It is expected to be copied in
        // while the edited table keeps the learner's text.
        QVERIFY(writeFile(prefix + "/share/chordlet-data/练习文件/右手练习/new.txt", "new"));
        const platform::DataLayout layout = platform::dataLayout(prefix + "/bin", learner);
        QVERIFY(layout.installed);
        QCOMPARE(layout.learnerFolder, learner);
        QCOMPARE(layout.shippedFolder, prefix + "/share/chordlet-data");
        QVERIFY(platform::updateLearnerCopies(layout).failures.isEmpty());
        QCOMPARE(readFile(learner + "/code/SpellCode.txt"), "edited");
        QCOMPARE(readFile(learner + "/练习文件/右手练习/new.txt"), "new");
        // No copy failed, so the readable layout keeps the learner's folder.
        QCOMPARE(platform::readableLayout(layout).learnerFolder, learner);
    }

    // Which folder is read after the copies: the learner's, unless a table could not be copied
    // there, when the shipped one is read instead.
    void theReadableLayout_data()
    {
        QTest::addColumn<QString>("blocker"); // a file where the learner's folder needs a folder
        QTest::addColumn<bool>("readsShipped");
        QTest::newRow("all copied") << QString() << false;
        // The blocker for the "no learner's folder" row is ".", which cleanPath folds into the
        // learner path, so the whole learner folder is a file. For "practice texts only" a copy
        // fails, but reading stays with the learner, since only a table that could not be copied
        // switches to the shipped folder.
        QTest::newRow("no code folder") << "code" << true;
        QTest::newRow("no learner's folder") << "." << true;
        QTest::newRow("practice texts only") << "练习文件/左手练习" << false;
    }
    void theReadableLayout()
    {
        QFETCH(QString, blocker);
        QFETCH(bool, readsShipped);
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath("usr/bin")));
        const QString shipped = root.filePath("usr/share/chordlet-data");
        QVERIFY(writeData(shipped));
        const QString learner = root.filePath("learner");
        if (!blocker.isEmpty())
            QVERIFY(writeFile(QDir::cleanPath(learner + u'/' + blocker), "not a folder"));
        const platform::DataLayout layout = platform::dataLayout(root.filePath("usr/bin"), learner);
        const QStringList failures = platform::updateLearnerCopies(layout).failures;
        // There are failures exactly in the rows that write a blocker.
        QCOMPARE(failures.isEmpty(), blocker.isEmpty());
        const platform::DataLayout readable = platform::readableLayout(layout);
        QCOMPARE(readable.learnerFolder, readsShipped ? shipped : learner);
        QCOMPARE(readable.shippedFolder, shipped);
        QVERIFY(readable.installed);
    }

    void aFailedCopyIsToldWithItsReason()
    {
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath("usr/bin")));
        QVERIFY(writeData(root.filePath("usr/share/chordlet-data")));
        const QString learner = root.filePath("learner");
        // The learner path is a file, so every copy fails.
        QVERIFY(writeFile(learner, "not a folder"));
        const platform::DataLayout layout = platform::dataLayout(root.filePath("usr/bin"), learner);
        const QStringList failures = platform::updateLearnerCopies(layout).failures;
        // writeData yields two tables and two practice texts, spread over three folders: code and
        // the two practice subfolders. This matches the three reasons counted below.
        QCOMPARE(failures.size(), 4); // two tables, three practice texts, in three folders
        const QString text = platform::learnerCopyProblemText(failures, true);
        // Each folder once, with the system's reason.
        QCOMPARE(text.count(QString::fromLocal8Bit(std::strerror(ENOTDIR))), 3);
        QVERIFY2(text.contains(learner + "/code"), qPrintable(text));
        QVERIFY2(!text.contains(u'共'), qPrintable(text)); // three folders: all shown
        QVERIFY(text.contains("现在读取安装时带来的编码库"));
        // Only when the second argument is true does the text include the closing sentence checked
        // above.
        QVERIFY(!platform::learnerCopyProblemText(failures, false).contains("现在读取"));
        // No failures give an empty string, so the caller has nothing to show.
        QCOMPARE(platform::learnerCopyProblemText({}, true), QString());
    }

    // After an upgrade, a copy the learner never changed has the new shipped file; one they
    // changed keeps their version, and is named once. For a table and a practice text alike.
    void aCopyFollowsTheShippedFileUnlessChanged_data()
    {
        QTest::addColumn<QString>("file");
        // Values in angle brackets are states to set up; any other value is text written over the
        // copy. "<no manifest>" may prefix a text to combine both.
        QTest::addColumn<QString>("learnerHas"); // before the upgrade: the copy's text, or a state
        QTest::addColumn<QString>("kept"); // after it: the copy's text
        QTest::addColumn<bool>("named");
        for (const QString& file :
            { QStringLiteral("code/SpellCode.txt"), QStringLiteral("练习文件/左手练习/01.txt") }) {
            const QByteArray tag = file.toUtf8() + ": ";
            // Row outcomes: unchanged, removed, and changed-into-the-new-text copies take "new"
            // and are not named; a changed copy keeps "mine" and is named; a read-only copy stays
            // "old" without a failure; a link is kept, and its target is not overwritten.
            QTest::newRow((tag + "unchanged").constData()) << file << "<copy>"
                                                           << "new" << false;
            QTest::newRow((tag + "changed").constData()) << file << "mine"
                                                         << "mine" << true;
            QTest::newRow((tag + "changed into the new one").constData()) << file << "new"
                                                                          << "new" << false;
            QTest::newRow((tag + "removed").constData()) << file << "<removed>"
                                                         << "new" << false;
            QTest::newRow((tag + "marked read-only").constData()) << file << "<read-only>"
                                                                  << "old" << false;
            QTest::newRow((tag + "a link").constData()) << file << "<link>"
                                                        << "linked" << false;
            // Copies that an earlier version made, before there was a manifest.
            QTest::newRow((tag + "no manifest, an earlier shipped file").constData())
                << file << "<no manifest>"
                << "new" << false;
            QTest::newRow((tag + "no manifest, changed").constData()) << file << "<no manifest>mine"
                                                                      << "mine" << true;
        }
    }
    void aCopyFollowsTheShippedFileUnlessChanged()
    {
        QFETCH(QString, file);
        QFETCH(QString, learnerHas);
        QFETCH(QString, kept);
        QFETCH(bool, named);
        Install install;
        // Writing "old" over the shipped file before the first copy gives a baseline distinct from
        // writeData's text.
        QVERIFY(writeFile(install.shipped + u'/' + file, "old"));
        QVERIFY(platform::updateLearnerCopies(install.layout).failures.isEmpty());
        const QString copy = install.learner + u'/' + file;
        QCOMPARE(readFile(copy), "old");
        // The first copy leaves the manifest shipped-copies.txt in the learner's folder.
        QVERIFY(QFileInfo::exists(install.learner + "/shipped-copies.txt"));
        if (learnerHas.startsWith("<no manifest>")) {
            QVERIFY(QFile::remove(install.learner + "/shipped-copies.txt"));
            // Two spaces between digest and path, as in sha256sum output.
            QVERIFY(writeFile(install.shipped + "/shipped-before.sha256",
                sha256("older") + "  " + file.toUtf8() + "\n" + sha256("old") + "  " + file.toUtf8()
                    + "\n"));
            // Removing the prefix leaves either "mine", written by the last branch, or an empty
            // value, which no branch writes, leaving the copy at "old".
            learnerHas.remove("<no manifest>");
        }
        if (learnerHas == "<removed>") {
            QVERIFY(QFile::remove(copy));
        } else if (learnerHas == "<read-only>") {
            QVERIFY(QFile::setPermissions(copy, QFileDevice::ReadOwner));
        } else if (learnerHas == "<link>") {
            QVERIFY(writeFile(install.root.filePath("elsewhere.txt"), "linked"));
            QVERIFY(QFile::remove(copy));
            QVERIFY(QFile::link(install.root.filePath("elsewhere.txt"), copy));
        } else if (!learnerHas.isEmpty() && learnerHas != "<copy>") {
            QVERIFY(writeFile(copy, learnerHas.toUtf8()));
        }

        QVERIFY(writeFile(install.shipped + u'/' + file, "new"));
        const platform::LearnerCopies upgraded = platform::updateLearnerCopies(install.layout);
        // A second run with nothing new shows that a kept file is named only once.
        const platform::LearnerCopies again = platform::updateLearnerCopies(install.layout);
        // The result is ignored. Restoring the owner's write bit before any check lets the
        // temporary folder be removed even if a check fails.
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(upgraded.failures, QStringList());
        QCOMPARE(readFile(copy), kept.toUtf8());
        QCOMPARE(upgraded.keptEdits, named ? QStringList { file } : QStringList());
        // Said once.
        QCOMPARE(again.keptEdits, QStringList());
        QCOMPARE(again.failures, QStringList());
        // Only the link row makes elsewhere.txt; in every other row readFile gives "<missing>".
        QCOMPARE(readFile(install.root.filePath("elsewhere.txt")),
            learnerHas == "<link>" ? "linked" : "<missing>");
        // The other copies are as they were.
        QCOMPARE(readFile(install.learner + "/练习文件/双手并击/Ruth.txt"), "ruth");
    }

    // A change the learner makes after an upgrade that kept their file is theirs too; a later
    // upgrade names the file again.
    void aKeptFileIsNamedAgainAtTheNextUpgrade()
    {
        // Traced: the learner writes "mine" and "five 2" ships, so the file is named. "mine 2"
        // alone names nothing. "five 3" ships, so it is named again and "mine 2" stays. Then the
        // learner writes "five", the first shipped text, so the copy counts as unchanged and takes
        // "five 4".
        Install install;
        QVERIFY(platform::updateLearnerCopies(install.layout).failures.isEmpty());
        QVERIFY(writeFile(install.learner + "/code/fiveCode.txt", "mine"));
        QVERIFY(writeFile(install.shipped + "/code/fiveCode.txt", "five 2"));
        QCOMPARE(platform::updateLearnerCopies(install.layout).keptEdits,
            QStringList { "code/fiveCode.txt" });
        QVERIFY(writeFile(install.learner + "/code/fiveCode.txt", "mine 2"));
        QCOMPARE(platform::updateLearnerCopies(install.layout).keptEdits, QStringList());
        QVERIFY(writeFile(install.shipped + "/code/fiveCode.txt", "five 3"));
        QCOMPARE(platform::updateLearnerCopies(install.layout).keptEdits,
            QStringList { "code/fiveCode.txt" });
        QCOMPARE(readFile(install.learner + "/code/fiveCode.txt"), "mine 2");
        // Were the learner to undo their change, the copy follows again.
        QVERIFY(writeFile(install.learner + "/code/fiveCode.txt", "five"));
        QVERIFY(writeFile(install.shipped + "/code/fiveCode.txt", "five 4"));
        QVERIFY(platform::updateLearnerCopies(install.layout).keptEdits.isEmpty());
        QCOMPARE(readFile(install.learner + "/code/fiveCode.txt"), "five 4");
    }

    // An upgrade that mends one file names every file the learner changed, whose version stays,
    // once: the learner reads that the new install did not reach them.
    void anUpgradeNamesTheChangedFilesOnce()
    {
        // The upgrade changes only a practice text, yet the edited table is still named, once, by
        // that run. A run before the upgrade names nothing.
        Install install;
        QVERIFY(platform::updateLearnerCopies(install.layout).failures.isEmpty());
        QVERIFY(writeFile(install.learner + "/code/SpellCode.txt", "mine"));
        // Starts before the upgrade say nothing of it.
        QCOMPARE(platform::updateLearnerCopies(install.layout).keptEdits, QStringList());
        QVERIFY(writeFile(install.shipped + "/练习文件/左手练习/01.txt", "left 2"));
        const platform::LearnerCopies upgraded = platform::updateLearnerCopies(install.layout);
        QCOMPARE(upgraded.keptEdits, QStringList { "code/SpellCode.txt" });
        QCOMPARE(readFile(install.learner + "/练习文件/左手练习/01.txt"), "left 2");
        QCOMPARE(readFile(install.learner + "/code/SpellCode.txt"), "mine");
        QCOMPARE(platform::updateLearnerCopies(install.layout).keptEdits, QStringList());
    }

    // A table that Lexmend holds locked (from reading it to saving it) is left for the next start.
    void aLockedTableIsRenewedAtTheNextStart()
    {
        Install install;
        QVERIFY(platform::updateLearnerCopies(install.layout).failures.isEmpty());
        QVERIFY(writeFile(install.shipped + "/code/SpellCode.txt", "spell 2"));
        {
            // The lock is taken beside the table, at its path plus ".lock". tryLock(0) returns at
            // once instead of waiting.
            QLockFile lexmend(install.learner + "/code/SpellCode.txt.lock");
            QVERIFY(lexmend.tryLock(0));
            // While the lock is held, the update skips the table without a failure or a name, and
            // the copy keeps "spell".
            const platform::LearnerCopies copies = platform::updateLearnerCopies(install.layout);
            QCOMPARE(copies.failures, QStringList());
            QCOMPARE(copies.keptEdits, QStringList());
            QCOMPARE(readFile(install.learner + "/code/SpellCode.txt"), "spell");
        }
        // QLockFile released and removed its file when the block ended, so this run renews the
        // table. The check below shows the update leaves no lock file behind.
        QVERIFY(platform::updateLearnerCopies(install.layout).failures.isEmpty());
        QCOMPARE(readFile(install.learner + "/code/SpellCode.txt"), "spell 2");
        QVERIFY(!QFileInfo::exists(install.learner + "/code/SpellCode.txt.lock"));
    }

    // A manifest that is damaged, or something in its place that is no file, loses nothing: the
    // copies that differ from the shipped files count as the learner's.
    void anUnreadableManifestKeepsEveryCopy_data()
    {
        QTest::addColumn<QByteArray>("manifest");
        QTest::newRow("garbled") << QByteArray("\xff\xfe garbage\n1 2\n");
        QTest::newRow("a folder") << QByteArray();
    }
    void anUnreadableManifestKeepsEveryCopy()
    {
        QFETCH(QByteArray, manifest);
        Install install;
        QVERIFY(platform::updateLearnerCopies(install.layout).failures.isEmpty());
        const QString path = install.learner + "/shipped-copies.txt";
        QVERIFY(QFile::remove(path));
        // The empty row puts a folder where the manifest was; the other writes garbled bytes.
        QVERIFY(manifest.isEmpty() ? QDir().mkpath(path) : writeFile(path, manifest));
        QVERIFY(writeFile(install.shipped + "/code/SpellCode.txt", "spell 2"));
        const platform::LearnerCopies copies = platform::updateLearnerCopies(install.layout);
        QCOMPARE(readFile(install.learner + "/code/SpellCode.txt"), "spell");
        QCOMPARE(copies.keptEdits, QStringList { "code/SpellCode.txt" });
        // Either way the copy "spell" differs from the new "spell 2" and is kept and named. Only
        // the folder case reports a failure.
        QCOMPARE(copies.failures.size(), manifest.isEmpty() ? 1 : 0);
    }

    void whatTheLearnerIsToldOfKeptFiles()
    {
        // No kept files give an empty string.
        QCOMPARE(platform::keptEditsText({}, "/usr/share/chordlet-data"), QString());
        const QString text = platform::keptEditsText(
            { "code/SpellCode.txt", "练习文件/左手练习/01.txt" }, "/usr/share/chordlet-data");
        QVERIFY2(text.startsWith("以下文件你改动过, 保留了你的版本"), qPrintable(text));
        // Each path is indented four spaces and ends with a newline.
        QVERIFY(text.contains("    code/SpellCode.txt\n    练习文件/左手练习/01.txt\n"));
        QVERIFY(text.contains("/usr/share/chordlet-data"));
        QStringList many;
        for (int n = 0; n < 20; ++n)
            many << QStringLiteral("练习文件/右手练习/%1.txt").arg(n);
        // With twenty files the text gives a count instead of the full list, and the last path is
        // left out.
        const QString longText = platform::keptEditsText(many, "/s");
        QVERIFY(longText.contains("(共20个文件)"));
        QVERIFY(!longText.contains("/19.txt"));
    }

    // An absolute XDG_DATA_HOME is used with the program's folder name appended. A relative one is
    // ignored in favour of ~/.local/share, as the XDG base directory rules require absolute paths.
    // The saved value is put back afterwards, and isNull tells an unset variable from an empty
    // one.
    void theLearnersFolderFollowsXdgDataHome()
    {
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", "/tmp/somewhere");
        QCOMPARE(platform::learnerDataFolder(), QStringLiteral("/tmp/somewhere/chordlet"));
        qputenv("XDG_DATA_HOME", "relative");
        QCOMPARE(platform::learnerDataFolder(),
            QDir::cleanPath(QDir::homePath() + "/.local/share/chordlet"));
        if (saved.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", saved);
    }
};

// Builds main on QCoreApplication, with no GUI, and runs every private slot in declaration order.
QTEST_GUILESS_MAIN(TestDataFolders)
#include "tst_datafolders.moc"
