// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's shuangpin scheme: the schemes' table as the build makes it from schemes.json, their
// names and files, the place of the choice in the settings file, and the loads and saves of a
// scheme's own table.

#include "codetables/codestore.h"
#include "codetables/shuangpinscheme.h"
#include "codetables/testing/codefiles.h"
#include "codetables/testing/schemetable.h"
#include "platform/settingsfile.h"

#include <QTemporaryDir>
#include <QTest>

using namespace codetables;

class TestShuangpinScheme : public QObject {
    Q_OBJECT
private slots:
    // The build's table is the file's: every scheme in its order, with every field.
    void everySchemeOfTheTable()
    {
        const QJsonArray schemes = schemesOfTable();
        QCOMPARE(size_t(schemes.size()), ShuangpinSchemes.size());
        QVERIFY(schemes.size() >= 5);
        for (qsizetype i = 0; i < schemes.size(); ++i) {
            const QJsonValue fields = schemes.at(i);
            const ShuangpinScheme scheme = ShuangpinSchemes.at(size_t(i));
            QCOMPARE(size_t(scheme), size_t(i)); // offered in the table's order
            const QString id = schemeField(fields, QStringLiteral("id"));
            QCOMPARE(schemeId(scheme), id);
            QCOMPARE(schemeFromId(id), scheme);
            QCOMPARE(schemeName(scheme), schemeField(fields, QStringLiteral("name")));
            QCOMPARE(shuangpinFileName(scheme), schemeField(fields, QStringLiteral("table")));
            const ShuangpinSchemeRow& row = schemeRow(scheme);
            QCOMPARE(row.recordWord.toString(), schemeField(fields, QStringLiteral("record")));
            QCOMPARE(
                row.rimeBaseSchema.toString(), schemeField(fields, QStringLiteral("rime.base")));
            QCOMPARE(
                row.rimeSchemaId.toString(), schemeField(fields, QStringLiteral("rime.schema")));
            QCOMPARE(row.rimeSchemaName.toString(),
                schemeField(fields, QStringLiteral("rime.schema_name")));
            QCOMPARE(row.rimeSchemeName.toString(),
                schemeField(fields, QStringLiteral("rime.scheme_name")));
        }
        QCOMPARE(schemeFromId(u"dvorak"), std::nullopt);
        QCOMPARE(ShuangpinSchemes.front(), ShuangpinScheme::Ziranma); // the first, the default
    }

    // The schemes that earlier versions offered keep their ids, which learners' settings files
    // and records of the course keep, their table files, which may hold the learner's edits, and
    // their names, wherever the table places them.
    void earlierSchemesStayAsTheyWere_data()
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
    void earlierSchemesStayAsTheyWere()
    {
        QFETCH(ShuangpinScheme, scheme);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(schemeId(scheme), id);
        QCOMPARE(schemeFromId(id), scheme);
        QCOMPARE(schemeName(scheme), name);
        QCOMPARE(shuangpinFileName(scheme), file);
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
        const platform::Result<ShuangpinScheme> first = readShuangpinScheme(file);
        QVERIFY(first.ok());
        QCOMPARE(first.value(), read);

        QVERIFY(writeShuangpinScheme(file, ShuangpinScheme::IntelligentAbc).ok());
        QCOMPARE(readShuangpinScheme(file).valueOr(ShuangpinScheme::Ziranma),
            ShuangpinScheme::IntelligentAbc);
        const platform::SettingsRead after = platform::readSettingsFile(file);
        if (before.contains("verdict"))
            QCOMPARE(after.value().value(QStringLiteral("coaching"), QStringLiteral("verdict")),
                QStringLiteral("true"));
        QCOMPARE(after.value().value(QStringLiteral("codes"), QStringLiteral("shuangpin_scheme")),
            QStringLiteral("abc"));
    }

    // Every scheme of the table is kept as its id and read back.
    void everySchemeIsKeptAndReadBack()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("chordlet.ini"));
        for (ShuangpinScheme scheme : ShuangpinSchemes) {
            QVERIFY(writeShuangpinScheme(file, scheme).ok());
            QCOMPARE(platform::readWholeFile(file, 1024).value(),
                "[codes]\nshuangpin_scheme=" + schemeId(scheme).toUtf8() + '\n');
            const platform::Result<ShuangpinScheme> read = readShuangpinScheme(file);
            QVERIFY(read.ok());
            QCOMPARE(read.value(), scheme);
        }
    }

    // No settings file kept: the default, and nothing to say.
    void noFileGivesZiranma()
    {
        const platform::Result<ShuangpinScheme> read = readShuangpinScheme(QString());
        QVERIFY(read.ok());
        QCOMPARE(read.value(), ShuangpinScheme::Ziranma);
        QVERIFY(writeShuangpinScheme(QString(), ShuangpinScheme::Xiaohe).ok());
    }

    void aFolderInPlaceOfTheFileIsSaidAndKept()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("chordlet.ini"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("chordlet.ini")));
        const platform::Result<ShuangpinScheme> read = readShuangpinScheme(file);
        QVERIFY(!read.ok());
        QCOMPARE(read.valueOr(ShuangpinScheme::Ziranma), ShuangpinScheme::Ziranma);
        QVERIFY(
            read.message().startsWith(QStringLiteral("选项文件无法读取,本次使用自然码双拼.\n")));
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
        QVERIFY(LoadSpellData(table, folder.path(), ShuangpinScheme::Xiaohe).ok());
        QCOMPARE(table.scheme, ShuangpinScheme::Xiaohe);
        QCOMPARE(table.Texts, QStringList { QStringLiteral("双") });
        table.Codes[0] = QStringLiteral("|ul|pb|");
        QVERIFY(SaveSpellData(table, folder.path()).ok());
        QCOMPARE(folder.read(QStringLiteral("SpellCode-flypy.txt")),
            platform::encodeGbk(QStringLiteral("|ul|pb|:双\r\n")).value());
        QCOMPARE(folder.read(QStringLiteral("SpellCode.txt")), ziranma);

        // A scheme whose file is missing leaves the table, and its scheme, as they were.
        QVERIFY(!LoadSpellData(table, folder.path(), ShuangpinScheme::Microsoft).ok());
        QCOMPARE(table.scheme, ShuangpinScheme::Xiaohe);
    }
};

QTEST_GUILESS_MAIN(TestShuangpinScheme)
#include "tst_shuangpinscheme.moc"
