// SPDX-License-Identifier: GPL-3.0-or-later
// The schema files made from the chord table, and where the running program finds them.
#include "chords/chordkeyboard.h"
#include "ime/logic/schemas.h"

#include <QTemporaryDir>
#include <QtTest>

namespace ime {

class SchemasTest final : public QObject {
    Q_OBJECT

private slots:
    void schemasNameTheirIdsAndTakeTheBaseByReference()
    {
        const SchemaSet schemas = chordletSchemas(chords::ChordKeyboard::withPunctuationKeys());
        QVERIFY(schemas.error.isEmpty());
        QStringList ids;
        for (const SchemaFile& schema : schemas.files) {
            ids << schema.id;
            QVERIFY(schema.text.contains(QStringLiteral("schema_id: ") + schema.id + u'\n'));
        }
        // A shuangpin schema of each scheme, over its own double_pinyin speller.
        QCOMPARE(ids,
            (QStringList { "chordlet_shuangpin", "chordlet_shuangpin_flypy",
                "chordlet_shuangpin_mspy", "chordlet_shuangpin_pyjj", "chordlet_shuangpin_abc",
                "chordlet_wubi86", "chordlet_letters" }));
        QVERIFY(schemas.files.at(1).text.contains(
            QStringLiteral("__include: double_pinyin_flypy.schema:/speller")));
        QVERIFY(schemas.files.at(1).text.contains(QStringLiteral("name: 双打·小鹤双拼")));
        QCOMPARE(chordletSchemaIds(codetables::ShuangpinScheme::Xiaohe),
            (QStringList { "chordlet_shuangpin_flypy", "chordlet_wubi86", "chordlet_letters" }));
        const QString& shuangpin = schemas.files.front().text;
        QVERIFY(shuangpin.contains(QStringLiteral("__include: double_pinyin.schema:/speller")));
        QVERIFY(shuangpin.contains(QStringLiteral("prism: chordlet_shuangpin")));
        QVERIFY(shuangpin.contains(QStringLiteral("    - ascii_composer\n    - chord_composer\n")));
    }

    void yamlQuotesDoubleTheQuote()
    {
        QCOMPARE(yamlQuoted(QStringLiteral("it's")), QStringLiteral("'it''s'"));
    }

    // The portable tree's rime/ beside the program, else share/rime-data of the installation.
    void shippedSchemaFolderPrefersThePortableTree()
    {
        QTemporaryDir prefix;
        const QString bin = prefix.path() + "/bin";
        QVERIFY(QDir().mkpath(bin + "/rime"));
        QCOMPARE(shippedSchemaFolder(bin), prefix.path() + "/share/rime-data");
        QFile schema(bin + "/rime/chordlet_shuangpin.schema.yaml");
        QVERIFY(schema.open(QIODevice::WriteOnly));
        schema.close();
        QCOMPARE(shippedSchemaFolder(bin), bin + "/rime");
    }
};

} // namespace ime

QTEST_GUILESS_MAIN(ime::SchemasTest)
#include "tst_schemas.moc"
