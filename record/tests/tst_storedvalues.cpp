// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the record stores them, read within their bounds whatever a file holds.
#include "record/internal/storedvalues.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace record;

// Table-driven checks that storedNumber always reads a stored value inside the bounds it is given,
// whatever type or size the value has.
class TestStoredValues : public QObject {
    Q_OBJECT
private slots:
    void numbersWithinBounds_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<qint64>("read"); // within [0, 1000]
        QTest::newRow("a number") << QVariant(qint64(250)) << qint64(250);
        QTest::newRow("below") << QVariant(qint64(-5)) << qint64(0);
        // 9e18 fits in a qint64 but is beyond the upper bound of 1000, so it is clamped to 1000.
        QTest::newRow("beyond") << QVariant(qint64(9000000000000000000)) << qint64(1000);
        QTest::newRow("the least of all")
            << QVariant(std::numeric_limits<qint64>::min()) << qint64(0);
        // A fraction loses its fractional part: 12.75 reads as 12, and the text "7.9" below reads
        // as 7.
        QTest::newRow("a fraction") << QVariant(12.75) << qint64(12);
        QTest::newRow("a fraction beyond any whole number") << QVariant(1e300) << qint64(1000);
        QTest::newRow("a fraction far below") << QVariant(-1e300) << qint64(0);
        QTest::newRow("infinite") << QVariant(std::numeric_limits<double>::infinity())
                                  << qint64(1000);
        // NaN is neither above nor below any bound and reads as the lower one.
        QTest::newRow("not a number") << QVariant(std::nan("")) << qint64(0);
        // Spaces around a number in text are accepted.
        QTest::newRow("a text of a number") << QVariant(QStringLiteral(" 42 ")) << qint64(42);
        QTest::newRow("a text of a fraction") << QVariant(QStringLiteral("7.9")) << qint64(7);
        // Text too large for any qint64 still reads as the upper bound, not as zero.
        QTest::newRow("a text of a huge number")
            << QVariant(QStringLiteral("99999999999999999999999")) << qint64(1000);
        QTest::newRow("a text of no number") << QVariant(QStringLiteral("abc")) << qint64(0);
        QTest::newRow("bytes") << QVariant(QByteArray("\xff\x01")) << qint64(0);
        // A null QVariant, as a SQL NULL arrives, reads as the lower bound.
        QTest::newRow("NULL") << QVariant(QMetaType(QMetaType::LongLong)) << qint64(0);
        // The largest quint64 is above every qint64 but still reads as 1000, not as a negative
        // number.
        QTest::newRow("unsigned beyond")
            << QVariant(std::numeric_limits<quint64>::max()) << qint64(1000);
    }
    void numbersWithinBounds()
    {
        QFETCH(QVariant, stored);
        QFETCH(qint64, read);
        QCOMPARE(storedNumber(stored, 0, 1000), read);
    }

    // Stroke and run times: NULL is none; anything else is a time a run can take.
    void durations()
    {
        // Here NULL gives -1, meaning no time, instead of the lower bound; 10000000000000 ms is
        // clamped to MaxDurationMs.
        QCOMPARE(storedDuration(QVariant(QMetaType(QMetaType::LongLong))), -1);
        QCOMPARE(storedDuration(QVariant(qint64(-3))), 0);
        QCOMPARE(storedDuration(QVariant(qint64(10000000000000))), MaxDurationMs);
        // storedCount clamps to the int range, so 1e20 reads as the largest int.
        QCOMPARE(storedCount(QVariant(1e20)), std::numeric_limits<int>::max());
    }
};

QTEST_GUILESS_MAIN(TestStoredValues)
#include "tst_storedvalues.moc"
