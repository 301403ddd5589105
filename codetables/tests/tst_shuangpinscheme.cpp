// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's shuangpin scheme: its names and file, its place in the settings file, and the
// loads and saves of its own table.

#include "codetables/codestore.h"
#include "codetables/shuangpinscheme.h"
#include "codetables/testing/codefiles.h"
#include "platform/settingsfile.h"

#include <QTemporaryDir>
#include <QTest>

using namespace codetables;

class TestShuangpinScheme : public QObject {
    Q_OBJECT
private slots:
    void namesAndFiles_data()
    {
        QTest::addColumn<ShuangpinScheme>("scheme");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("ziranma") << ShuangpinScheme::Ziranma << "ziranma"
                                 << "自然码"
                                 << "SpellCode.txt";
        QTest::newRow("flypy") << ShuangpinScheme::Xiaohe << "flypy"
                               << "小鹤双拼"
                               << "SpellCode-flypy.txt";
        QTest::newRow("mspy") << ShuangpinScheme::Microsoft << "mspy"
                              << "微软双拼"
                              << "SpellCode-mspy.txt";
        QTest::newRow("pyjj") << ShuangpinScheme::PinyinJiajia << "pyjj"
                              << "拼音加加"
                              << "SpellCode-pyjj.txt";
        QTest::newRow("abc") << ShuangpinScheme::IntelligentAbc << "abc"
                             << "智能ABC"
                             << "SpellCode-abc.txt";
    }
    void namesAndFiles()
    {
        QFETCH(ShuangpinScheme, scheme);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(schemeId(scheme), id);
        QCOMPARE(schemeFromId(id), scheme);
        QCOMPARE(schemeName(scheme), name);
        QCOMPARE(shuangpinFileName(scheme), file);
        QCOMPARE(ShuangpinSchemes.at(size_t(scheme)), scheme); // offered in this order
    }

    // Kept beside what else the file holds; what it cannot read gives Ziranma.
    void theSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<ShuangpinScheme>("read");
        QTest::newRow("missing") << QByteArray() << ShuangpinScheme::Ziranma;
        QTest::newRow("kept") << QByteArray("[codes]\nshuangpin_scheme=pyjj\n")
                              << ShuangpinScheme::PinyinJiajia;
        QTest::newRow("unknown") << QByteArray("[codes]\nshuangpin_scheme=dvorak\n")
                                 << ShuangpinScheme::Ziranma;
        QTest::newRow("other options")
            << QByteArray("[coaching]\nverdict=true\n") << ShuangpinScheme::Ziranma;
    }
    void theSettingsFile()
    {
        QFETCH(QByteArray, before);
        QFETCH(ShuangpinScheme, read);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("config/chordlet.ini"));
        if (!before.isEmpty()) {
            QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("config")));
            QVERIFY(platform::replaceFile(file, before).ok());
        }
        const SchemeRead first = readShuangpinScheme(file);
        QCOMPARE(first.scheme, read);
        QCOMPARE(first.error, QString());

        QVERIFY(writeShuangpinScheme(file, ShuangpinScheme::IntelligentAbc).ok());
        QCOMPARE(readShuangpinScheme(file).scheme, ShuangpinScheme::IntelligentAbc);
        const platform::SettingsRead after = platform::readSettingsFile(file);
        if (before.contains("verdict"))
            QCOMPARE(after.value().value(QStringLiteral("coaching"), QStringLiteral("verdict")),
                QStringLiteral("true"));
    }

    void aFolderInPlaceOfTheFileIsSaidAndKept()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("chordlet.ini"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("chordlet.ini")));
        const SchemeRead read = readShuangpinScheme(file);
        QCOMPARE(read.scheme, ShuangpinScheme::Ziranma);
        QVERIFY(read.error.contains(QStringLiteral("自然码")));
        QVERIFY(!writeShuangpinScheme(file, ShuangpinScheme::Xiaohe).ok());
        QVERIFY(QFileInfo(file).isDir());
    }

    // A table saves to the file of the scheme it was loaded from, whatever is asked later.
    void eachSchemeLoadsAndSavesItsOwnFile()
    {
        ProgramFolder folder;
        QVERIFY(folder.writeText(QStringLiteral("SpellCode.txt"), QStringLiteral("|vs|:中\r\n")));
        QVERIFY(
            folder.writeText(QStringLiteral("SpellCode-flypy.txt"), QStringLiteral("|ul|:双\r\n")));
        const QByteArray ziranma = folder.read(QStringLiteral("SpellCode.txt"));
        CodeTable table;
        LoadSpellData(
            table, folder.path(), [](const QString&) {}, ShuangpinScheme::Xiaohe);
        QCOMPARE(table.scheme, ShuangpinScheme::Xiaohe);
        QCOMPARE(table.Texts, QStringList { QStringLiteral("双") });
        table.Codes[0] = QStringLiteral("|ul|pb|");
        QVERIFY(SaveSpellData(table, folder.path()).ok());
        QCOMPARE(folder.read(QStringLiteral("SpellCode-flypy.txt")),
            platform::encodeGbk(QStringLiteral("|ul|pb|:双\r\n")).value());
        QCOMPARE(folder.read(QStringLiteral("SpellCode.txt")), ziranma);

        // A scheme whose file is missing leaves the table, and its scheme, as they were.
        LoadSpellData(
            table, folder.path(), [](const QString&) {}, ShuangpinScheme::Microsoft);
        QCOMPARE(table.scheme, ShuangpinScheme::Xiaohe);
    }
};

QTEST_GUILESS_MAIN(TestShuangpinScheme)
#include "tst_shuangpinscheme.moc"
