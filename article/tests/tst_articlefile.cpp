// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an article: its encodings, its line ends, and the lines it drops.
#include "article/logic/articlefile.h"

#include <QTemporaryDir>
#include <QTest>

using namespace article;

namespace {

// The folder of the sample article files, as the CHORDLET_TEST_DATA macro names it.
const QString TestData = QStringLiteral(CHORDLET_TEST_DATA);

} // namespace

class TestArticleFile : public QObject {
    Q_OBJECT
private slots:
    void reads_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        // Every encoding must give this same text: lines end in CR LF, and an empty line in the
        // middle stays while empty lines before the first line are dropped.
        const QString text = QStringLiteral("道可道，非常道。\r\n名可名，非常名。\r\n\r\n无名");
        QTest::newRow("GBK, leading empty lines dropped, later ones kept") << "gbk.txt" << text;
        QTest::newRow("UTF-8") << "utf8.txt" << text;
        QTest::newRow("UTF-8 with its mark") << "utf8_mark.txt" << text;
        // Here a lone CR is read as a line end and becomes CR LF, while a lone LF stays inside its
        // line, so c and d remain one line.
        QTest::newRow("CR alone ends a line, LF alone does not")
            << "line_ends.txt" << QStringLiteral("a\r\nb\r\n\r\nc\nd");
    }
    void reads()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        const ArticleText article = readArticle(TestData + u'/' + file);
        QVERIFY2(article.ok(), qPrintable(article.message()));
        QCOMPARE(article.valueOr({}), text);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << TestData + QStringLiteral("/missing.txt");
        QTest::newRow("a folder") << TestData;
    }
    void failures()
    {
        QFETCH(QString, path);
        const ArticleText article = readArticle(path);
        // A failed read must name its path in the message and must not be marked refused, which
        // only the size bound sets.
        QVERIFY(article.message().contains(path));
        QVERIFY(!article.ok() && !article.failure().refused);
    }

    // Four megabytes of text can be practised, and not a byte more is read.
    void theLargestArticle_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("at the bound") << ArticleBound << true;
        QTest::newRow("one byte over") << ArticleBound + 1 << false;
    }
    void theLargestArticle()
    {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        // The bound must allow at least four million bytes; the two rows then probe exactly at it
        // and one byte past it.
        QVERIFY(ArticleBound >= 4'000'000);
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("large.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file holds `size` ASCII letters, so its byte count and the read text's character
        // count are equal and can be compared directly.
        QCOMPARE(file.write(QByteArray(size, 'a')), size);
        file.close();
        const ArticleText article = readArticle(file.fileName());
        // Only the oversized file is refused, and a refused read gives no text at all, not its
        // first ArticleBound bytes.
        QCOMPARE(!article.ok() && article.failure().refused, !read);
        QCOMPARE(article.valueOr({}).size(), read ? size : 0);
        QCOMPARE(article.ok(), read);
    }
};

QTEST_GUILESS_MAIN(TestArticleFile)
#include "tst_articlefile.moc"
