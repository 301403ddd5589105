// SPDX-License-Identifier: GPL-3.0-or-later
#include "codetables/codelines.h"

#include <QTest>

using namespace codetables;

// Checks the line reader, the field cutter and the sum reader of codelines on QString text.
class TestCodeLines : public QObject {
    Q_OBJECT
private slots:
    // Only CR ends a line, and a CR LF pair counts as one end; an LF alone stays in the line. A
    // final end adds no empty line after it, and an empty text has no lines.
    void endsLinesAtCrLfOrCrAlone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList { "a", "b" };
        QTest::newRow("last line without end") << "a\r\nb" << QStringList { "a", "b" };
        QTest::newRow("CR alone") << "a\rb\r" << QStringList { "a", "b" };
        QTest::newRow("LF alone stays in the line") << "a\nb\nc" << QStringList { "a\nb\nc" };
        QTest::newRow("LF before CR LF") << "a\n\r\nb" << QStringList { "a\n", "b" };
        // The first CR ends "a"; the following CR LF then ends an empty line, which makes three
        // lines.
        QTest::newRow("CR then CR LF") << "a\r\r\nb" << QStringList { "a", "", "b" };
        QTest::newRow("blank lines") << "\r\n\r\na\r\n" << QStringList { "", "", "a" };
        // The CR LF ends "a", so the LF after it starts the next line and is kept in it.
        QTest::newRow("LF after CR LF starts the next line")
            << "a\r\n\nb" << QStringList { "a", "\nb" };
        QTest::newRow("empty text") << "" << QStringList {};
        QTest::newRow("one line end") << "\r\n" << QStringList { "" };
    }
    void endsLinesAtCrLfOrCrAlone()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        LineReader reader(text);
        QStringList read;
        while (const auto line = reader.next())
            read.append(line->toString());
        QCOMPARE(read, lines);
        // After the last line, lineNumber equals the number of lines read.
        QCOMPARE(reader.lineNumber(), lines.size());
        // Calling next again after the end still gives nothing.
        QVERIFY(!reader.next());
    }

    // Every colon cuts, and nothing is trimmed, so a line with n colons has n + 1 fields, and
    // blanks and tabs stay in them.
    void cutsAtEveryColon_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("firstFields");
        QTest::newRow("code and text") << "|ab|:字" << 2 << QStringList { "|ab|", "字" };
        // count includes every field, but only the first three are compared here.
        QTest::newRow("extra fields counted")
            << "|ab|:字:x:y" << 4 << QStringList { "|ab|", "字", "x" };
        QTest::newRow("colon alone") << ":" << 2 << QStringList { "", "" };
        QTest::newRow("no colon") << "|ab|字" << 1 << QStringList { "|ab|字" };
        QTest::newRow("blank line") << "" << 1 << QStringList { "" };
        QTest::newRow("blanks and tabs kept")
            << " |a| :\t中 : -5 " << 3 << QStringList { " |a| ", "\t中 ", " -5 " };
        QTest::newRow("empty fields") << "::" << 3 << QStringList { "", "", "" };
    }
    void cutsAtEveryColon()
    {
        QFETCH(QString, line);
        QFETCH(int, count);
        QFETCH(QStringList, firstFields);
        const LineFields fields = cutFields(line);
        QCOMPARE(fields.count, count);
        // Only the fields listed in the row are compared; count is checked above for the rest.
        for (qsizetype i = 0; i < firstFields.size(); ++i)
            QCOMPARE(fields.field[i].toString(), firstFields[i]);
    }

    // The number is read from the field's start: an optional sign, no leading blank, stopping at
    // the first character that does not fit. A fraction rounds half to even: "12.5" gives 12,
    // "13.5" gives 14, and "-.5" gives 0. A field that is not a number reads as 0 and is still in
    // range.
    void readsTheLeadingNumber_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("inRange");
        QTest::addColumn<int>("value");
        QTest::newRow("negative") << "-28470" << true << -28470;
        QTest::newRow("plus sign") << "+7" << true << 7;
        QTest::newRow("leading zeros") << "00012" << true << 12;
        QTest::newRow("not a number") << "x" << true << 0;
        QTest::newRow("empty") << "" << true << 0;
        QTest::newRow("leading blank is no number") << " 12" << true << 0;
        QTest::newRow("sign alone") << "-" << true << 0;
        QTest::newRow("text after the number") << "12abc" << true << 12;
        QTest::newRow("no exponent") << "1e3" << true << 1;
        QTest::newRow("point without decimals") << "5." << true << 5;
        QTest::newRow("half to even, down") << "12.5" << true << 12;
        QTest::newRow("half to even, up") << "13.5" << true << 14;
        QTest::newRow("negative half") << "-12.5" << true << -12;
        QTest::newRow("negative half up") << "-13.5" << true << -14;
        QTest::newRow("above half") << "12.5000001" << true << 13;
        QTest::newRow("half with trailing zeros") << "12.5000" << true << 12;
        QTest::newRow("below half") << "12.4999999" << true << 12;
        QTest::newRow("fraction only") << ".6" << true << 1;
        QTest::newRow("half of zero") << "-.5" << true << 0;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        QTest::newRow("smallest") << "-2147483648" << true << int(-2147483648LL);
        // 2147483646.5 lies halfway, and 2147483646 is even, so it rounds down and stays in range.
        QTest::newRow("rounds down to the largest") << "2147483646.5" << true << 2147483646;
        QTest::newRow("rounds to the smallest") << "-2147483647.5" << true << int(-2147483648LL);
        // Only a value outside qint32 gives no number. "2147483647.5" rounds half to even up to
        // 2147483648, one past the largest, so it is out of range.
        QTest::newRow("above the range") << "2147483648" << false << 0;
        QTest::newRow("below the range") << "-2147483649" << false << 0;
        QTest::newRow("rounds out of the range") << "2147483647.5" << false << 0;
        QTest::newRow("very long") << "123456789012345678901234567890" << false << 0;
    }
    void readsTheLeadingNumber()
    {
        QFETCH(QString, field);
        QFETCH(bool, inRange);
        QFETCH(int, value);
        const std::optional<qint32> read = readSumField(field);
        // For out-of-range rows only the missing value is checked; the row's 0 is not compared.
        QCOMPARE(read.has_value(), inRange);
        if (inRange)
            QCOMPARE(*read, value);
    }
};

QTEST_GUILESS_MAIN(TestCodeLines)
#include "tst_codelines.moc"
