#include "ui/fonts.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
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

    // The caption's letters: a face with a real bold, in which l, 1 and I look different.
    void largeLettersAreBoldAndTellLFromOne()
    {
        const QFont font = ui::songtiLetters(72);
        const QFontInfo resolved(font);
        QCOMPARE(resolved.family(), QStringLiteral("DejaVu Serif"));
        QVERIFY(resolved.bold());
        const QImage l = drawn(font, u'l'), one = drawn(font, u'1'), capitalI = drawn(font, u'I');
        // Pixels of 120 × 120 that differ; the Song face's l and 1 differ in about 70.
        QVERIFY(differingPixels(l, one) > 300);
        QVERIFY(differingPixels(l, capitalI) > 200);
        QVERIFY(differingPixels(one, capitalI) > 200);
    }

private:
    static QImage drawn(const QFont& font, QChar letter)
    {
        QImage image(120, 120, QImage::Format_Grayscale8);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, QString(letter));
        return image;
    }
    static int differingPixels(const QImage& a, const QImage& b)
    {
        int count = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x)
                count += (qGray(a.pixel(x, y)) < 128) != (qGray(b.pixel(x, y)) < 128);
        }
        return count;
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
