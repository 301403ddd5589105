// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/twips.h"

#include <QTest>

class TestTwips : public QObject {
    Q_OBJECT
private slots:
    void converts_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("pixels");
        // Traced: 14535 × 96 / 1440 = 969; 1035 × 144 / 1440 = 103.5, which rounds away from zero
        // to 104; -1560 × 96 / 1440 = -104.
        QTest::newRow("one pixel") << 15 << 96.0 << 1;
        QTest::newRow("key practice width") << 14535 << 96.0 << 969;
        QTest::newRow("ordinary key") << 1035 << 96.0 << 69;
        QTest::newRow("one inch at 144 dpi") << 1440 << 144.0 << 144;
        QTest::newRow("key at 144 dpi") << 1035 << 144.0 << 104;
        QTest::newRow("negative") << -1560 << 96.0 << -104;
    }
    void converts()
    {
        QFETCH(int, twips);
        QFETCH(double, dpi);
        QFETCH(int, pixels);
        QCOMPARE(ui::twipsToPixels(twips, dpi), pixels);
        // One pixel spans 1440 / dpi twips, so the round trip through whole pixels may be off by
        // up to that much, for example 15 twips at 96 dpi.
        QVERIFY(qAbs(ui::pixelsToTwips(pixels, dpi) - twips) <= 1440 / dpi);
    }
};

QTEST_MAIN(TestTwips)
#include "tst_twips.moc"
