// SPDX-License-Identifier: GPL-3.0-or-later
// The index gives the entry that the plain scans give: every piece of every shipped article in
// every code kind, and every text of the five-stroke table, on the shipped tables as they are and
// shuffled out of order.
#include "article/logic/codeindex.h"
#include "article/testing/literalscans.h"
#include "article/testing/shippedtexts.h"
#include "codetables/ansisum.h"
#include "codetables/tablereader.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <random>

using namespace article;
using codetables::CodeTable;

namespace {

// The table's lines in a random order, loaded again: sums and block index out of order.
CodeTable shuffled(const CodeTable& table, CodeKind kind)
{
    // Rebuilds the table in its file form, one "code:text" line per entry, so it can be loaded
    // again in another order.
    QStringList lines;
    // LastIndex is inclusive: the loop runs over entries 0 to LastIndex.
    for (qint32 i = 0; i <= table.LastIndex; ++i) {
        // The sum is computed again from each text. Only the order changes, never a text's sum.
        const QString sum = kind == CodeKind::FiveStroke
            ? QStringLiteral(":%1").arg(codetables::AnsiSum(table.Texts[i]))
            : QString();
        lines << table.Codes[i] + u':' + table.Texts[i] + sum;
    }
    // A fixed seed gives the same order on every run, so a failing shuffle can be repeated.
    std::mt19937 random(20240101);
    std::shuffle(lines.begin(), lines.end(), random);
    CodeTable result;
    // Lines are joined with "\r\n", the line end the loaders are given elsewhere in these tests.
    const QString text = lines.join(QStringLiteral("\r\n"));
    // The load's result is dropped: index and scans are compared over whatever table the load
    // yields.
    if (kind == CodeKind::FiveStroke)
        (void)codetables::fillFiveStrokeTable(result, text, codetables::FiveStrokeForm::Blocks);
    else
        (void)codetables::fillShuangpinTable(result, text);
    return result;
}

} // namespace

// The index is checked against the literal scans over the same table, so any answer they disagree
// on shows up as a failure.
class TestIndexAgainstScans : public QObject {
    Q_OBJECT
private slots:
    // One row per code kind, plus a shuffled row for every kind but English.
    void everyPieceOfEveryArticle_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("shuffle");
        // The loop relies on the kinds being numbered 0 to CodeKinds − 1 for the casts to
        // CodeKind.
        for (int kind = 0; kind < codetables::CodeKinds; ++kind) {
            const QString name = articleFolderName(CodeKind(kind));
            QTest::newRow(qPrintable(name)) << kind << false;
            if (CodeKind(kind) != CodeKind::English)
                QTest::newRow(qPrintable(name + QStringLiteral(", shuffled"))) << kind << true;
        }
    }
    void everyPieceOfEveryArticle()
    {
        QFETCH(int, kind);
        QFETCH(bool, shuffle);
        const auto codeKind = CodeKind(kind);
        const CodeTable shipped = shippedTable(codeKind);
        const CodeTable table = shuffle ? shuffled(shipped, codeKind) : shipped;
        // Index and scans are built over the very same table. Any difference comes from the
        // lookup, not the data.
        const CodeIndex index(table);
        const LiteralScans scans(table);
        // Articles of every kind are run through the row's table, so texts of other scripts are
        // looked up too. firstDifference returns an empty string while both agree.
        for (int articles = 0; articles < codetables::CodeKinds; ++articles) {
            for (const QString& text : shippedArticles(CodeKind(articles)))
                QCOMPARE(firstDifference(scans, index, codeKind, text), QString());
        }
    }

    void everyTextOfTheFiveStrokeTable_data()
    {
        QTest::addColumn<bool>("shuffle");
        QTest::newRow("in order") << false;
        QTest::newRow("shuffled") << true;
    }
    void everyTextOfTheFiveStrokeTable()
    {
        QFETCH(bool, shuffle);
        const CodeTable shipped = shippedTable(CodeKind::FiveStroke);
        const CodeTable table = shuffle ? shuffled(shipped, CodeKind::FiveStroke) : shipped;
        const CodeIndex index(table);
        const LiteralScans scans(table);
        qsizetype found = 0;
        for (const QString& text : table.Texts) {
            // A negative entry means the text was not found. The index must give the same entry
            // either way.
            const qint32 entry = scans.fiveStrokeEntry(text);
            QCOMPARE(index.fiveStrokeEntry(text), entry);
            // The comparison adds 1 for each text found.
            found += entry >= 0;
        }
        // In order, every text of the table must be found. Once shuffled, the block lookup can
        // miss texts, so only agreement and at least one hit are required.
        if (!shuffle)
            QCOMPARE(found, table.Texts.size());
        QVERIFY(found > 0);
    }
};

QTEST_GUILESS_MAIN(TestIndexAgainstScans)
#include "tst_codeindex_scans.moc"
