// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/numbertext.h"
#include "platform/tickcounter.h"

#include <QTest>

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    // Each ratio as shown in double precision and in single precision.
    void ratio_data()
    {
        // clang-format off
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("singleText");
        QTest::newRow("whole") << 100.0 << "100" << "100";
        QTest::newRow("one decimal") << 12.5 << "12.5" << "12.5";
        QTest::newRow("two thirds") << 200.0 / 3.0 << "66.67" << "66.67";
        QTest::newRow("one third") << 100.0 / 3.0 << "33.33" << "33.33";
        // 0.125 and 0.375 are exact in binary, so these are true ties at two decimals. The
        // expected texts show each tie going to the even last digit, 0.12 and 0.38.
        QTest::newRow("half down to even") << 0.125 << "0.12" << "0.12";
        QTest::newRow("half up to even") << 0.375 << "0.38" << "0.38";
        QTest::newRow("zero") << 0.0 << "0" << "0";
        QTest::newRow("rounds to zero") << 0.001 << "0" << "0";
        QTest::newRow("large") << 123456.789 << "123456.79" << "123456.79";
        QTest::newRow("beyond single precision") << 145714.2857 << "145714.29" << "145714.3";
        // 16777217 is 2^24 + 1, the first whole number a float cannot hold. It rounds to the even
        // neighbour 16777216, so only the single-precision text changes.
        QTest::newRow("whole beyond 2^24") << 16777217.0 << "16777217" << "16777216";
        // clang-format on
    }
    void ratio()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(QString, singleText);
        QCOMPARE(platform::ratioText(value), text);
        QCOMPARE(platform::singleRatioText(value), singleText);
    }

    void ticksAcrossTheWrap()
    {
        // Across the wrap, 4294967000 is 296 ticks short of 2^32, and 704 more makes 1000 in all.
        // The unsigned subtraction gives that directly.
        QCOMPARE(platform::ticksBetween(4294967000u, 704u), 1000u);
        QCOMPARE(platform::ticksBetween(1000u, 2500u), 1500u);
    }
};

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
