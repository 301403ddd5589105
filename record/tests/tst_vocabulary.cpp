// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the record stores for its kinds, and the kinds read back from them.
#include "record/vocabulary.h"

#include <QSet>
#include <QTest>

using namespace record;

class TestVocabulary : public QObject {
    Q_OBJECT
private slots:
    // Every scheme of the schemes' table is stored as its word, one word for each.
    void everySchemeHasAWordOfItsOwn()
    {
        QSet<QString> words;
        for (Scheme scheme : codetables::ShuangpinSchemes) {
            const QString word = storedText(scheme);
            QCOMPARE(word, codetables::schemeRow(scheme).recordWord.toString());
            QVERIFY(!word.isEmpty());
            QVERIFY2(!words.contains(word), qPrintable(word));
            words.insert(word);
            QCOMPARE(fromStoredText<Scheme>(word), scheme);
        }
    }

    // The words that records of earlier versions hold read as they did.
    void schemes_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<QString>("text");
        QTest::newRow("Ziranma") << Scheme::Ziranma << "ziranma";
        QTest::newRow("Xiaohe") << Scheme::Xiaohe << "flypy";
        QTest::newRow("Microsoft") << Scheme::Microsoft << "mspy";
        QTest::newRow("Pinyin Jiajia") << Scheme::PinyinJiajia << "pyjj";
        QTest::newRow("Intelligent ABC") << Scheme::IntelligentAbc << "abc";
    }
    void schemes()
    {
        QFETCH(Scheme, scheme);
        QFETCH(QString, text);
        QCOMPARE(storedText(scheme), text);
        QCOMPARE(fromStoredText<Scheme>(text), scheme);
    }

    // An empty field, or a kind of a later version, names none; none is stored as empty text.
    void noScheme()
    {
        QCOMPARE(fromStoredText<Scheme>(u""), std::nullopt);
        QCOMPARE(fromStoredText<Scheme>(u"sogou"), std::nullopt);
        QCOMPARE(storedText(std::optional<Scheme>()), QString());
        QCOMPARE(storedText(std::optional<Scheme>(Scheme::Xiaohe)), QStringLiteral("flypy"));
    }
};

QTEST_GUILESS_MAIN(TestVocabulary)
#include "tst_vocabulary.moc"
