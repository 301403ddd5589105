/*
 * Checks two helpers: ratioText writes a number with up to two decimals and no trailing zeros,
 * rounding an exact half to the even digit, so 0.125 gives 0.12 and 0.375 gives 0.38; ticksBetween
 * counts unsigned 32-bit ticks from one reading to a later one, also across a wraparound.
 */
#include "ui/core/numbertext.h"
#include "ui/core/tickcounter.h"

#include <QTest>

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void ratio_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 100.0 << "100";
        QTest::newRow("one decimal") << 12.5 << "12.5";
        QTest::newRow("two thirds") << 200.0 / 3.0 << "66.67";
        QTest::newRow("one third") << 100.0 / 3.0 << "33.33";
        QTest::newRow("half down to even") << 0.125 << "0.12";
        QTest::newRow("half up to even") << 0.375 << "0.38";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("rounds to zero") << 0.001 << "0";
        QTest::newRow("large") << 123456.789 << "123456.79";
    }
    void ratio()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(ui::ratioText(value), text);
    }

    void ticksAcrossTheWrap()
    {
        // From 4294967000 to the wrap is 296 ticks, and 704 more make 1000.
        QCOMPARE(ui::ticksBetween(4294967000u, 704u), 1000u);
        QCOMPARE(ui::ticksBetween(1000u, 2500u), 1500u);
    }
};

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
