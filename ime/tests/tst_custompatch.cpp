// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's default.custom.yaml with the chord schemas listed, everything else kept.
#include "ime/logic/custompatch.h"

#include <QtTest>

#include <yaml-cpp/yaml.h>

namespace ime {

namespace {

    const QStringList Ids { QStringLiteral("chordlet_shuangpin"), QStringLiteral("chordlet_wubi86"),
        QStringLiteral("chordlet_letters") };

    QStringList listed(const YAML::Node& list)
    {
        QStringList ids;
        for (const YAML::Node& entry : list)
            ids << QString::fromStdString(entry["schema"].as<std::string>());
        return ids;
    }

} // namespace

class CustomPatchTest final : public QObject {
    Q_OBJECT

private slots:
    void listSchemas_data()
    {
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<QString>("listKey");
        QTest::addColumn<QStringList>("list");
        // A key of the patch that must keep its value ("key=value"), or none.
        QTest::addColumn<QString>("kept");
        const QString append = QStringLiteral("schema_list/+");
        QTest::newRow("no file") << QByteArray() << append << Ids << QString();
        QTest::newRow("comments only") << QByteArray("# mine\n") << append << Ids << QString();
        QTest::newRow("other settings stay") << QByteArray(
            "# my settings\npatch:\n  menu/page_size: 9\n  \"switcher/hotkeys\":\n"
            "    - F4\n") << append << Ids << QStringLiteral("menu/page_size=9");
        QTest::newRow("a list of the learner's own: ours join it")
            << QByteArray("patch:\n  schema_list:\n    - schema: luna_pinyin\n")
            << QStringLiteral("schema_list") << QStringList { QStringLiteral("luna_pinyin") } + Ids
            << QString();
        QTest::newRow("one of ours listed already: the others follow")
            << QByteArray("patch:\n  schema_list/+:\n    - schema: chordlet_wubi86\n  a: b\n")
            << append
            << QStringList { QStringLiteral("chordlet_wubi86"),
                   QStringLiteral("chordlet_shuangpin"), QStringLiteral("chordlet_letters") }
            << QStringLiteral("a=b");
        QTest::newRow("an empty patch") << QByteArray("patch:\n") << append << Ids << QString();
        QTest::newRow("settings beside the patch stay")
            << QByteArray("customization:\n  generator: me\npatch: {}\n") << append << Ids
            << QString();
    }

    void listSchemas()
    {
        QFETCH(QByteArray, existing);
        QFETCH(QString, listKey);
        QFETCH(QStringList, list);
        QFETCH(QString, kept);
        const CustomPatch patch = ime::listSchemas(existing, Ids);
        QCOMPARE(patch.outcome, CustomPatch::Outcome::Changed);
        const YAML::Node root = YAML::Load(patch.text.toStdString());
        QVERIFY(root["patch"].IsMap());
        QCOMPARE(listed(root["patch"][listKey.toStdString()]), list);
        if (!kept.isEmpty()) {
            const QString key = kept.section(u'=', 0, 0);
            QCOMPARE(QString::fromStdString(root["patch"][key.toStdString()].as<std::string>()),
                kept.section(u'=', 1));
        }
        if (existing.contains("customization"))
            QCOMPARE(root["customization"]["generator"].as<std::string>(), std::string("me"));
        // Once written, nothing more to add.
        QCOMPARE(ime::listSchemas(patch.text, Ids).outcome, CustomPatch::Outcome::Unchanged);
    }

    // A file that Rime could not read, or whose patch is not what Rime reads, is left alone.
    void invalidFilesAreLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<QString>("said");
        QTest::newRow("not YAML") << QByteArray("patch:\n  a: [1, 2\n")
                                  << QStringLiteral("YAML 错误");
        QTest::newRow("a list, not a map") << QByteArray("- a\n- b\n") << QStringLiteral("映射");
        QTest::newRow("patch not a map") << QByteArray("patch: 5\n") << QStringLiteral("patch");
        QTest::newRow("schema_list not a list")
            << QByteArray("patch:\n  schema_list: 5\n") << QStringLiteral("schema_list 不是列表");
    }

    void invalidFilesAreLeftAlone()
    {
        QFETCH(QByteArray, existing);
        QFETCH(QString, said);
        const CustomPatch patch = ime::listSchemas(existing, Ids);
        QCOMPARE(patch.outcome, CustomPatch::Outcome::Invalid);
        QVERIFY2(patch.problem.contains(said), qPrintable(patch.problem));
        QVERIFY(patch.text.isEmpty());
    }

    void deployedSchemaListReadsTheBuiltDefaults()
    {
        QCOMPARE(deployedSchemaList(
                     "schema_list:\n  - schema: luna_pinyin\n  - schema: chordlet_letters\n"
                     "menu:\n  page_size: 5\n"),
            (QStringList { QStringLiteral("luna_pinyin"), QStringLiteral("chordlet_letters") }));
        QCOMPARE(deployedSchemaList("schema_list: [\n"), QStringList());
    }
};

} // namespace ime

QTEST_GUILESS_MAIN(ime::CustomPatchTest)
#include "tst_custompatch.moc"
