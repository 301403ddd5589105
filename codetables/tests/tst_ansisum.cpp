// SPDX-License-Identifier: GPL-3.0-or-later
#include "codetables/ansisum.h"

#include <QTest>

using namespace codetables;

// The sums of the five-stroke table: the signed sum of a text's code-page values.
class TestAnsiSum : public QObject {
    Q_OBJECT
private slots:
    // ASCII characters add their byte values (a 97 + b 98 = 195), GBK characters count as negative
    // numbers, and a character with no GBK code counts as "?", 63.
    void sumsCodePageValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sum");
        QTest::newRow("ASCII") << "ab" << 195;
        QTest::newRow("first GB2312 character") << "啊" << -20319;
        QTest::newRow("word") << "中国" << -28470;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("one-byte euro sign") << "€" << 128;
        QTest::newRow("mixed") << "a中" << 97 - 10544;
        QTest::newRow("no GBK code counts as ?") << "a😀" << 97 + 63;
    }
    void sumsCodePageValues()
    {
        QFETCH(QString, text);
        QFETCH(int, sum);
        // The sum is compared as an int, so the negative values of two-byte characters are checked
        // with their sign.
        QCOMPARE(AnsiSum(text), sum);
    }
};

QTEST_GUILESS_MAIN(TestAnsiSum)
#include "tst_ansisum.moc"
