// SPDX-License-Identifier: GPL-3.0-or-later
// The lookups of the code hints: FindCode over the whole table, FindFiveCode inside the block
// that the text's AnsiSum selects, and both following the table when it is reloaded.
#include "article/logic/articlefile.h"
#include "article/logic/codehints.h"
#include "article/logic/kindchoice.h"
#include "tables.h"

#include <QDir>
#include <QTest>

using namespace article;
using codetables::CodeTable;

namespace {

// A five-stroke table with sums as given, in the order given: the block index is built from the
// third fields as they stand, whatever the texts' own sums.
struct Row {
    QString code;
    QString text;
    qint32 sum;
};

CodeTable tableWithSums(const QList<Row>& rows)
{
    QString file;
    for (const Row& row : rows)
        file += QStringLiteral("%1:%2:%3\r\n").arg(row.code, row.text).arg(row.sum);
    CodeTable table;
    (void)codetables::fillFiveStrokeTable(table, file, codetables::FiveStrokeForm::Blocks);
    return table;
}

// `count` entries of texts that no test looks up, all with the sum `sum`.
QList<Row> fillers(int count, qint32 sum)
{
    QList<Row> rows;
    for (int i = 0; i < count; ++i)
        rows << Row { QStringLiteral("|f|"), QStringLiteral("filler%1").arg(i), sum };
    return rows;
}

const QString Zhong = QStringLiteral("中");
const qint32 ZhongSum = codetables::AnsiSum(Zhong); // -10544
const Row Found { QStringLiteral("|k|"), Zhong, ZhongSum };

} // namespace

class TestCodeIndex : public QObject {
    Q_OBJECT
private slots:
    void findCode_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        const Entries two { { "|vs|", "中" }, { "|gl|", "国" }, { "|zz|", "中" } };
        QTest::newRow("first of two entries") << two << "中"
                                              << "|vs|";
        QTest::newRow("no entry") << two << "人"
                                  << "";
        QTest::newRow("case matters") << Entries { { "|a|", "a" } } << "A"
                                      << "";
        QTest::newRow("first entry's code is empty")
            << Entries { { "", "中" }, { "|vs|", "中" } } << "中"
            << "";
        QTest::newRow("two characters") << Entries { { "|x|", "中" }, { "|y|", "中国" } } << "中国"
                                        << "|y|";
        QTest::newRow("five characters") << Entries { { "|y|", "一二三四五" } } << "一二三四五"
                                         << "|y|";
        QTest::newRow("holding a nul") << Entries { { "|y|", QStringView(u"a\0b", 3).toString() } }
                                       << QStringView(u"a\0b", 3).toString() << "|y|";
        QTest::newRow("empty text") << Entries { { "|a|", "a" }, { "|e|", "" } } << ""
                                    << "|e|";
        QTest::newRow("trailing blank kept") << Entries { { "|a|", "中 " } } << "中"
                                             << "";
    }
    void findCode()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, text);
        QFETCH(QString, code);
        const CodeTable table = shuangpinTable(entries);
        CodeHints hints(table);
        QCOMPARE(hints.FindCode(text), code);
    }

    // The entry index counts past the 16 bits of the original design.
    void findCodeInALargeTable()
    {
        Entries entries;
        for (int i = 0; i < 40000; ++i)
            entries << qMakePair(QStringLiteral("|%1|").arg(i),
                QString(QChar(0x4E00 + i % 20000)) + QString::number(i / 20000));
        const CodeTable table = shuangpinTable(entries);
        CodeHints hints(table);
        QCOMPARE(hints.FindCode(QString(QChar(0x4E00 + 39999 % 20000)) + u'1'),
            QStringLiteral("|39999|"));
    }

    void findFiveCode_data()
    {
        // clang-format off
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<QString>("code");

        QTest::newRow("inside its block")
            << (fillers(10, ZhongSum + 5) << Found << fillers(10, ZhongSum - 5)) << "|k|";
        QTest::newRow("the first of two in the block")
            << (fillers(10, ZhongSum + 5) << Found << Row { "|kk|", Zhong, ZhongSum } << fillers(10, ZhongSum - 5))
            << "|k|";
        // Block 0 (entries 0..400) encloses the sum, and block 1 opens with the same sum: the
        // text, at entry 403, lies past the boundary.
        QTest::newRow("past a boundary of its sum")
            << (fillers(400, ZhongSum + 1) << fillers(3, ZhongSum) << Found << fillers(400, ZhongSum - 1)) << "|k|";
        QTest::newRow("two boundaries on")
            << (fillers(400, ZhongSum + 1) << fillers(405, ZhongSum) << Found << fillers(400, ZhongSum - 1)) << "|k|";
        QTest::newRow("not past a boundary of another sum")
            << (fillers(400, ZhongSum + 1) << fillers(3, ZhongSum - 1) << Found << fillers(400, ZhongSum - 2)) << "";
        QTest::newRow("sum above the first block")
            << (QList<Row> { Row { "|k|", Zhong, ZhongSum - 1 } } << fillers(10, ZhongSum - 2)) << "";
        QTest::newRow("sum below the closing record")
            << (fillers(10, ZhongSum + 1) << Row { "|k|", Zhong, ZhongSum + 1 }) << "";
        // Out of order: the sum lies inside block 0, the text in block 1.
        QTest::newRow("only the first enclosing block")
            << (fillers(400, ZhongSum + 1) << fillers(400, ZhongSum - 1) << Row { "|k|", Zhong, ZhongSum - 1 }) << "";
        // clang-format on
    }
    void findFiveCode()
    {
        QFETCH(QList<Row>, rows);
        QFETCH(QString, code);
        const CodeTable table = tableWithSums(rows);
        CodeHints hints(table);
        QCOMPARE(hints.FindFiveCode(Zhong), code);
    }

    // After a five-stroke load that could not open its file the table is still the shuangpin
    // table: it has no block index to search.
    void fiveStrokeLookupNeedsAFiveStrokeTable()
    {
        const CodeTable table = shuangpinTable({ { "|vs|", "中" } });
        CodeHints hints(table);
        QCOMPARE(hints.FindCode(Zhong), QStringLiteral("|vs|"));
        QCOMPARE(hints.FindFiveCode(Zhong), QString());
    }

    void followsTheTableWhenItChanges()
    {
        CodeTable table = shuangpinTable({ { "|vs|", "中" } });
        CodeHints hints(table);
        QCOMPARE(hints.FindCode(Zhong), QStringLiteral("|vs|"));

        codetables::fillEnglishTable(table);
        QCOMPARE(hints.FindCode(Zhong), QString());
        QCOMPARE(hints.FindCode(u"a"), QStringLiteral("a"));

        table.Codes[1] = QStringLiteral("|x|");
        QCOMPARE(hints.FindCode(u"a"), QStringLiteral("|x|"));

        table = fiveStrokeTable({ { "|k|", "中" } });
        QCOMPARE(hints.FindFiveCode(Zhong), QStringLiteral("|k|"));
    }

    // Every Chinese character of the shipped articles has a code in the table of its kind, found
    // the way the article window looks it up.
    void shippedArticlesHaveCodes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("Spellfile") << int(CodeKind::Shuangpin);
        QTest::newRow("wbfile") << int(CodeKind::FiveStroke);
    }
    void shippedArticlesHaveCodes()
    {
        QFETCH(int, kind);
        const auto codeKind = CodeKind(kind);
        const QString assets = QStringLiteral(CHORDLET_ASSETS);
        CodeTable table;
        QCOMPARE(codetables::loadMessage(loadCodeTable(codeKind, table, assets)), QString());
        CodeHints hints(table);

        const QDir folder(assets + u'/' + articleFolderName(codeKind));
        const QStringList names = folder.entryList(QDir::Files);
        QVERIFY(!names.isEmpty());
        QStringList missing;
        qsizetype characters = 0;
        for (const QString& name : names) {
            const ArticleText article = readArticle(folder.filePath(name));
            QVERIFY2(article.ok(), qPrintable(article.message()));
            for (const QChar c : article.value()) {
                if (c.script() != QChar::Script_Han)
                    continue;
                ++characters;
                const QString code = codeKind == CodeKind::Shuangpin
                    ? hints.FindCode(QString(c))
                    : hints.FindFiveCode(QString(c));
                if (code.isEmpty())
                    missing << name + u' ' + c;
            }
        }
        QVERIFY(characters > 10000);
        QCOMPARE(missing, QStringList());
    }
};

QTEST_GUILESS_MAIN(TestCodeIndex)
#include "tst_codeindex.moc"
