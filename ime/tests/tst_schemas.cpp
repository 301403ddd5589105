// SPDX-License-Identifier: GPL-3.0-or-later
// The schema files made from the chord table, in both forms.
#include "chords/chordkeyboard.h"
#include "ime/logic/schemas.h"

#include <QtTest>

namespace ime {

class SchemasTest final : public QObject {
    Q_OBJECT

private slots:
    void schemasNameTheirIdsAndTakeTheBaseByReference_data()
    {
        QTest::addColumn<SchemaForm>("form");
        QTest::addColumn<QString>("processor");
        QTest::newRow("plugin") << SchemaForm::Plugin << "chordlet_strokes";
        QTest::newRow("chord_composer") << SchemaForm::ChordComposer << "chord_composer";
    }

    void schemasNameTheirIdsAndTakeTheBaseByReference()
    {
        QFETCH(SchemaForm, form);
        QFETCH(QString, processor);
        const SchemaSet schemas
            = chordletSchemas(chords::ChordKeyboard::withPunctuationKeys(), form);
        QVERIFY2(schemas.ok(), qPrintable(schemas.message()));
        QStringList ids;
        for (const SchemaFile& schema : schemas.value()) {
            ids << schema.id;
            QVERIFY(schema.text.contains(QStringLiteral("schema_id: ") + schema.id + u'\n'));
            QVERIFY(isChordletSchemaFile(schema.text.toUtf8()));
            // The stroke engine right after ascii_composer, and only the form's own.
            QVERIFY2(schema.text.contains(
                         QStringLiteral("    - ascii_composer\n    - ") + processor + u'\n'),
                qPrintable(schema.id));
            QCOMPARE(schema.text.contains(QStringLiteral("chord_composer:")),
                form == SchemaForm::ChordComposer);
        }
        // A shuangpin schema of each scheme of the schemes' table, in its order, over the
        // scheme's own double_pinyin speller, then 双打·五笔 and 双打·字母.
        QCOMPARE(ids, allChordletSchemaIds());
        const auto& schemes = codetables::ShuangpinSchemes;
        QCOMPARE(size_t(ids.size()), schemes.size() + 2);
        QCOMPARE(ids.mid(qsizetype(schemes.size())),
            (QStringList { "chordlet_wubi86", "chordlet_letters" }));
        for (size_t i = 0; i < schemes.size(); ++i) {
            const codetables::ShuangpinSchemeRow& row = codetables::schemeRow(schemes.at(i));
            const SchemaFile& file = schemas.value().at(i);
            QCOMPARE(file.id, row.rimeSchemaId.toString());
            QVERIFY(file.text.contains(
                QStringLiteral("__include: %1.schema:/speller").arg(row.rimeBaseSchema)));
            QVERIFY(file.text.contains(QStringLiteral("name: %1\n").arg(row.rimeSchemaName)));
            QVERIFY(file.text.contains(row.rimeSchemeName));
            QVERIFY(file.text.contains(QStringLiteral("prism: ") + file.id + u'\n'));
            QCOMPARE(chordletSchemaIds(schemes.at(i)),
                (QStringList { file.id, "chordlet_wubi86", "chordlet_letters" }));
        }
        // The schemas of earlier versions keep their ids: learners' schema lists name them.
        for (const char* id : { "chordlet_shuangpin", "chordlet_shuangpin_flypy",
                 "chordlet_shuangpin_mspy", "chordlet_shuangpin_pyjj", "chordlet_shuangpin_abc" })
            QVERIFY2(ids.contains(QLatin1String(id)), id);
        const SchemaFile& ziranma = schemas.value().at(ids.indexOf("chordlet_shuangpin"));
        QVERIFY(ziranma.text.contains(QStringLiteral("__include: double_pinyin.schema:/speller")));
        QVERIFY(ziranma.text.contains(QStringLiteral("name: 双打·双拼\n")));
        const SchemaFile& xiaohe = schemas.value().at(ids.indexOf("chordlet_shuangpin_flypy"));
        QVERIFY(
            xiaohe.text.contains(QStringLiteral("__include: double_pinyin_flypy.schema:/speller")));
        QVERIFY(xiaohe.text.contains(QStringLiteral("name: 双打·小鹤双拼\n")));
    }

    // The plain schema of the benchmark is no schema of Chordlet's: the set-up never takes it
    // for a copy of its own, nor a learner's schema file.
    void onlyChordletsOwnFilesAreItsOwn()
    {
        QVERIFY(!isChordletSchemaFile(plainShuangpinSchema(ziranmaScheme()).text.toUtf8()));
        QVERIFY(!isChordletSchemaFile("schema:\n  schema_id: chordlet_shuangpin\n"));
    }

    void yamlQuotesDoubleTheQuote()
    {
        QCOMPARE(yamlQuoted(QStringLiteral("it's")), QStringLiteral("'it''s'"));
    }
};

} // namespace ime

QTEST_GUILESS_MAIN(ime::SchemasTest)
#include "tst_schemas.moc"
