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
        // A shuangpin schema of each scheme, over its own double_pinyin speller.
        QCOMPARE(ids, allChordletSchemaIds());
        QCOMPARE(ids,
            (QStringList { "chordlet_shuangpin", "chordlet_shuangpin_flypy",
                "chordlet_shuangpin_mspy", "chordlet_shuangpin_pyjj", "chordlet_shuangpin_abc",
                "chordlet_wubi86", "chordlet_letters" }));
        QVERIFY(schemas.value().at(1).text.contains(
            QStringLiteral("__include: double_pinyin_flypy.schema:/speller")));
        QVERIFY(schemas.value().at(1).text.contains(QStringLiteral("name: 双打·小鹤双拼")));
        QCOMPARE(chordletSchemaIds(codetables::ShuangpinScheme::Xiaohe),
            (QStringList { "chordlet_shuangpin_flypy", "chordlet_wubi86", "chordlet_letters" }));
        const QString& shuangpin = schemas.value().front().text;
        QVERIFY(shuangpin.contains(QStringLiteral("__include: double_pinyin.schema:/speller")));
        QVERIFY(shuangpin.contains(QStringLiteral("prism: chordlet_shuangpin")));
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
