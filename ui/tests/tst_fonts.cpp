#include "ui/fonts.h"

#include <QFontInfo>
#include <QTest>

class TestFonts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::installFontSubstitutes(); }

    void designFontsResolveToTheInstalledChineseFonts_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("family");
        QTest::newRow("宋体") << ui::songti(10.5) << "AR PL UMing";
        QTest::newRow("楷体_GB2312") << ui::kaiti(15, true) << "AR PL UKai";
    }
    void designFontsResolveToTheInstalledChineseFonts()
    {
        QFETCH(QFont, font);
        QFETCH(QString, family);
        const QFontInfo resolved(font);
        QVERIFY2(resolved.family().startsWith(family), qPrintable(resolved.family()));
        QCOMPARE(resolved.pointSizeF(), font.pointSizeF());
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
