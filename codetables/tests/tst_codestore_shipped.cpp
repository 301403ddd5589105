// SPDX-License-Identifier: GPL-3.0-or-later
// An independent check of the shipped code tables: reads the raw files, not through the loaders.

#include "codetables/testing/codefiles.h"

#include "codetables/codestore.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using namespace codetables;

namespace {

// The directory of the shipped code files, fixed at build time; every test here reads the files
// from it as raw bytes.
const QString Assets = QStringLiteral(CHORDLET_ASSETS_CODE_DIR);

QByteArray shipped(const QString& name)
{
    QFile file(Assets + u'/' + name);
    // A file that cannot be opened gives empty bytes, which areGbkWithCrLfAfterEveryLine rejects
    // and which the other readers see as a table with no lines.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of a file that ends every line with CR LF, as raw bytes.
QList<QByteArray> lines(const QByteArray& bytes)
{
    QList<QByteArray> result = bytes.split('\n');
    // Splitting on LF leaves one empty piece after the final LF, which is dropped here, so the
    // list holds exactly the lines; empty input gives an empty list.
    result.removeLast(); // after the last line end
    for (QByteArray& line : result)
        line.chop(1); // its CR
    return result;
}

QString gbkText(const QByteArray& bytes) { return QStringDecoder("GBK").decode(bytes); }

// The sum of a text's GBK bytes, each two-byte character as a signed 16-bit number.
qint64 byteSum(const QByteArray& text)
{
    qint64 sum = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<quint8>(text[i]);
        // A byte from 0x81 to 0xFE with another byte after it starts a two-byte character, read as
        // one number with the lead byte high. For example, 0xB0 0xA1 gives 0xB0A1 = 45217, which
        // as a signed 16-bit number is 45217 − 65536 = −20319. A single byte such as 'T' adds 84.
        if (byte >= 0x81 && byte <= 0xFE && i + 1 < text.size()) {
            sum += static_cast<qint16>(
                static_cast<quint16>(byte << 8 | static_cast<quint8>(text[++i])));
        } else {
            sum += byte;
        }
    }
    return sum;
}

// The 6,763 characters of GB2312: the byte pairs B0A1..F7FE without D7FA..D7FE.
QSet<QString> gb2312Characters()
{
    QSet<QString> characters;
    // 72 lead bytes times 94 trail bytes make 6,768 pairs, and the five pairs skipped below leave
    // 6,763.
    for (int lead = 0xB0; lead <= 0xF7; ++lead) {
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            if (lead == 0xD7 && trail >= 0xFA)
                continue;
            const char pair[] = { char(lead), char(trail) };
            characters.insert(gbkText(QByteArray(pair, 2)));
        }
    }
    return characters;
}

// A character's full code in its code field: the longest of its codes, and of several longest
// the first, which the field puts first as the most frequent. Only the full code has the first
// letters that the word rule takes: a short code drops the letters after its first ones.
QString fullCode(const QString& field)
{
    QString full;
    // Splitting on '|' with empty parts skipped drops the field's empty ends. Because the
    // comparison is strict, the first code of the longest length is kept: "|hb|hbaj|hwwj|" gives
    // "hbaj". An empty or missing field gives an empty string, which
    // fiveStrokeWordsFollowTheWordRule uses to spot a character with no entry.
    for (const QString& code : field.split(u'|', Qt::SkipEmptyParts)) {
        if (code.size() > full.size())
            full = code;
    }
    return full;
}

// The wubi 86 word rule: the code of a word from the full codes of its characters.
QString wordCode(const QStringList& fullCodes)
{
    // Needs at least two codes; four or more use the default branch. left() takes what a short
    // code has, so "qgf" still gives "qg". For example, khk and lgyi give kh + lg = "khlg".
    switch (fullCodes.size()) {
    case 2: return fullCodes[0].left(2) + fullCodes[1].left(2);
    case 3: return fullCodes[0].left(1) + fullCodes[1].left(1) + fullCodes[2].left(2);
    default:
        return fullCodes[0].left(1) + fullCodes[1].left(1) + fullCodes[2].left(1)
            + fullCodes.last().left(1);
    }
}

// The five-stroke table as text and code field, in file order.
QList<QPair<QString, QString>> fiveStrokeEntries()
{
    QList<QPair<QString, QString>> entries;
    for (const QByteArray& line : lines(shipped(QStringLiteral("fiveCode.txt")))) {
        // Each line is code:text:sum; value() gives empty bytes for a missing field instead of
        // failing. The pair puts the text first, the reverse of the file's order.
        const QList<QByteArray> fields = line.split(':');
        entries.append({ gbkText(fields.value(1)), gbkText(fields.value(0)) });
    }
    return entries;
}

} // namespace

// Checks the shipped tables straight from their bytes: encoding and line ends, the shuangpin
// coverage of GB2312, the five-stroke sort and word codes, and then a load through the loaders
// that must report nothing.
class TestShippedTables : public QObject {
    Q_OBJECT
private slots:
    void areGbkWithCrLfAfterEveryLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("shuangpin") << "SpellCode.txt";
        QTest::newRow("five-stroke") << "fiveCode.txt";
    }
    void areGbkWithCrLfAfterEveryLine()
    {
        QFETCH(QString, name);
        const QByteArray bytes = shipped(name);
        QVERIFY(!bytes.isEmpty());
        // No UTF-8 byte order mark at the start.
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.endsWith("\r\n"));
        // Equal counts of CR, LF and CR LF mean every LF has a CR before it and no CR stands
        // anywhere else.
        QCOMPARE(bytes.count('\r'), bytes.count('\n'));
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        // Decoding and then encoding again gives back the same bytes only if every byte sequence
        // is valid GBK, because invalid bytes would come back as different bytes.
        QCOMPARE(QStringEncoder("GBK").encode(gbkText(bytes)), bytes);
    }

    void shuangpinCoversGb2312WithZiranmaCodes()
    {
        // One or more codes of exactly two lowercase letters, each closed by '|', with '|' at the
        // start.
        const QRegularExpression codeField(QStringLiteral("^\\|([a-z]{2}\\|)+$"));
        QMap<QString, QString> codes;
        QStringList order;
        for (const QByteArray& line : lines(shipped(QStringLiteral("SpellCode.txt")))) {
            const QStringList fields = gbkText(line).split(u':');
            QCOMPARE(fields.size(), 2);
            QVERIFY2(codeField.match(fields[0]).hasMatch(), qPrintable(fields[0]));
            const QStringList alternatives = fields[0].split(u'|', Qt::SkipEmptyParts);
            // No code appears twice in a character's field.
            QCOMPARE(QSet<QString>(alternatives.begin(), alternatives.end()).size(),
                alternatives.size());
            QCOMPARE(fields[1].size(), 1);
            QVERIFY2(!codes.contains(fields[1]), qPrintable(fields[1]));
            codes.insert(fields[1], fields[0]);
            order.append(fields[1]);
        }
        QCOMPARE(codes.size(), 6763);
        const QList<QString> keys = codes.keys();
        // Together with the count above and the duplicate check, the characters are exactly the
        // GB2312 set.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()), gb2312Characters());

        const QList<QPair<QString, QString>> samples { { "中", "|vs|" }, { "双", "|ud|" },
            { "拼", "|pn|" }, { "昂", "|ah|" }, { "爱", "|ai|" }, { "二", "|er|" },
            { "安", "|an|" }, { "女", "|nv|" }, { "略", "|lt|" } };
        for (const auto& [character, code] : samples)
            QCOMPARE(codes.value(character), code);
        QVERIFY(codes.value(QStringLiteral("长")).contains(QStringLiteral("|ih|"))); // chang
        QVERIFY(codes.value(QStringLiteral("长")).contains(QStringLiteral("|vh|"))); // zhang
        // Most frequent first: the commonest character of written Chinese opens the file.
        QCOMPARE(order.first(), QStringLiteral("的"));
        QVERIFY(order.indexOf(QStringLiteral("中")) < 200);
    }

    void fiveStrokeIsSortedBySumWithMergedWubiCodes()
    {
        // Five-stroke codes have one to four letters from a to y.
        const QRegularExpression codeField(QStringLiteral("^\\|([a-y]{1,4}\\|)+$"));
        // A plain decimal has no leading zero, no plus sign and no "-0", so the text is the one
        // that sum.toLongLong() would print.
        const QRegularExpression plainDecimal(QStringLiteral("^(0|-?[1-9][0-9]*)$"));
        QMap<QString, QString> codes;
        QMap<QString, QString> sums;
        qint64 previousSum = std::numeric_limits<qint64>::max();
        const QList<QByteArray> all = lines(shipped(QStringLiteral("fiveCode.txt")));
        for (const QByteArray& line : all) {
            const QList<QByteArray> raw = line.split(':');
            QCOMPARE(raw.size(), 3);
            const QString code = gbkText(raw[0]), text = gbkText(raw[1]), sum = gbkText(raw[2]);
            QVERIFY2(codeField.match(code).hasMatch(), qPrintable(code));
            const QStringList alternatives = code.split(u'|', Qt::SkipEmptyParts);
            // Within a field, codes never get shorter, which is why fullCode can take the first
            // code of the longest length.
            for (qsizetype i = 1; i < alternatives.size(); ++i)
                QVERIFY2(alternatives[i - 1].size() <= alternatives[i].size(), qPrintable(code));
            QCOMPARE(QSet<QString>(alternatives.begin(), alternatives.end()).size(),
                alternatives.size());
            QVERIFY(text.size() >= 1 && text.size() <= 4);
            QVERIFY2(!codes.contains(text), qPrintable(text));
            QVERIFY2(plainDecimal.match(sum).hasMatch(), qPrintable(sum));
            // The stored sum must equal byteSum over the text's raw GBK bytes, not over the
            // decoded text.
            QCOMPARE(sum.toLongLong(), byteSum(raw[1]));
            // The sums never increase down the file; previousSum starts at the largest qint64 so
            // the first line always passes.
            QVERIFY2(sum.toLongLong() <= previousSum, qPrintable(text));
            previousSum = sum.toLongLong();
            codes.insert(text, code);
            sums.insert(text, sum);
        }
        QVERIFY(all.size() >= 10000 && all.size() <= 80000);

        // Every CJK ideograph that GBK holds (U+4E00..U+9FA5) is an entry of its own.
        for (char16_t point = 0x4E00; point <= 0x9FA5; ++point)
            QVERIFY2(codes.contains(QString(QChar(point))), qPrintable(QString(QChar(point))));
        // U+4E00..U+9FA5 is 20,902 code points, so a count above that means at least one word
        // entry as well.
        QVERIFY(codes.size() > 20902); // and words besides

        QCOMPARE(codes.value(QStringLiteral("中")), QStringLiteral("|k|kh|khk|"));
        QCOMPARE(codes.value(QStringLiteral("国")), QStringLiteral("|l|lgy|lgyi|"));
        // This agrees with the word rule: khk and lgyi give kh + lg.
        QCOMPARE(codes.value(QStringLiteral("中国")), QStringLiteral("|khlg|"));
        QCOMPARE(sums.value(QStringLiteral("中国")), QStringLiteral("-28470"));
    }

    void fullCodeIsTheFirstLongest_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("full");
        QTest::newRow("short codes first") << "|l|lgy|lgyi|"
                                           << "lgyi";
        QTest::newRow("three letters at most") << "|q|qgf|"
                                               << "qgf";
        QTest::newRow("one code") << "|khcs|"
                                  << "khcs";
        QTest::newRow("of two longest the first") << "|hb|hbaj|hwwj|"
                                                  << "hbaj";
    }
    void fullCodeIsTheFirstLongest()
    {
        QFETCH(QString, field);
        QFETCH(QString, full);
        QCOMPARE(fullCode(field), full);
    }

    void wordRule_data()
    {
        QTest::addColumn<QStringList>("fullCodes");
        QTest::addColumn<QString>("code");
        QTest::newRow("two: first two letters of each") << QStringList { "khk", "lgyi" } << "khlg";
        QTest::newRow("two: a three-letter code") << QStringList { "qgyi", "qgf" } << "qgqg";
        QTest::newRow("two: the same character") << QStringList { "qtjg", "qtjg" } << "qtqt";
        QTest::newRow("three: one, one and two letters")
            << QStringList { "khk", "lgyi", "wwww" } << "klww";
        QTest::newRow("four: first letter of each")
            << QStringList { "pyfg", "wfcu", "ygd", "yqi" } << "pwyy";
        QTest::newRow("four: 版权所有, which the source codes bqsy")
            << QStringList { "thgc", "scy", "rnrh", "def" } << "tsrd";
        QTest::newRow("five: first three and the last")
            << QStringList { "ggll", "fgg", "dggg", "lhng", "gghg" } << "gfdg";
        QTest::newRow("seven: the ones between count not")
            << QStringList { "khk", "wxfj", "wwww", "nav", "awu", "tkg", "lgyi" } << "kwwl";
    }
    void wordRule()
    {
        QFETCH(QStringList, fullCodes);
        QFETCH(QString, code);
        QCOMPARE(wordCode(fullCodes), code);
    }

    // Every word whose characters have codes of their own in the table has the one code that the
    // word rule gives from those characters' full codes.
    void fiveStrokeWordsFollowTheWordRule()
    {
        const QList<QPair<QString, QString>> entries = fiveStrokeEntries();
        QHash<QString, QString> characterFields;
        // A first pass collects every single-character entry, so that a word can find its
        // characters wherever they stand in the file.
        for (const auto& [text, field] : entries) {
            if (text.size() == 1)
                characterFields.insert(text, field);
        }
        qsizetype words = 0;
        for (const auto& [text, field] : entries) {
            if (text.size() == 1)
                continue;
            QStringList fullCodes;
            for (const QChar character : text)
                fullCodes.append(fullCode(characterFields.value(character)));
            if (fullCodes.contains(QString())) {
                // A letter has no five-stroke code: words such as T恤 keep the codes they have.
                QVERIFY2(text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))),
                    qPrintable(text));
                continue;
            }
            ++words;
            // The field must hold exactly one code, the one the word rule gives.
            QVERIFY2(field == u'|' + wordCode(fullCodes) + u'|',
                qPrintable(text + u' ' + field + QStringLiteral(" should be |")
                    + wordCode(fullCodes) + u'|'));
        }
        QVERIFY(words > 50000);
    }

    void loadWithoutAnyMessage()
    {
        // Both shipped files are copied into a ProgramFolder, so the loaders read the same bytes
        // that the checks above read.
        ProgramFolder folder;
        const QByteArray shuangpin = shipped(QStringLiteral("SpellCode.txt"));
        const QByteArray fiveStroke = shipped(QStringLiteral("fiveCode.txt"));
        QVERIFY(folder.write(QStringLiteral("SpellCode.txt"), shuangpin));
        QVERIFY(folder.write(QStringLiteral("fiveCode.txt"), fiveStroke));
        Reports reports;
        CodeTable table;
        reports.take(LoadSpellData(table, folder.path()));
        // Each load must keep every line, so LastIndex + 1 equals the number of LF bytes in the
        // file.
        QCOMPARE(table.LastIndex + 1, shuangpin.count('\n'));
        reports.take(LoadFiveData(table, folder.path(), FiveStrokeForm::AnsiSums));
        QCOMPARE(table.LastIndex + 1, fiveStroke.count('\n'));
        // The same table is loaded again in block form after the sums form.
        reports.take(LoadFiveData(table, folder.path(), FiveStrokeForm::Blocks));
        QCOMPARE(table.LastIndex + 1, fiveStroke.count('\n'));
        // With n entries, LastIndex is n − 1, so this rounds n / BlockSize up. For example, a
        // block size of 100 and 250 entries give (249 + 100) / 100 = 3 blocks.
        QCOMPARE(table.BlockCount, (table.LastIndex + BlockSize) / BlockSize);
        // take() gathers the messages of all three loads, so an empty list means none of them
        // reported anything.
        QCOMPARE(reports.texts, QStringList {});
    }
};

// Runs the slots with a Qt core application and no GUI.
QTEST_GUILESS_MAIN(TestShippedTables)
#include "tst_codestore_shipped.moc"
