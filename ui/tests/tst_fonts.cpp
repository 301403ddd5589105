// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"
#include "ui/fonts.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QToolTip>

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

    // Names in the file lists, their tooltips and the article window's caption: plain letters
    // from a face in which l, 1 and I differ, Chinese characters from Song, at the design's size.
    void namesTellLFromOne_data()
    {
        QTest::addColumn<double>("points");
        QTest::newRow("file lists") << 10.5;
        QTest::newRow("tooltips") << 9.0;
        QTest::newRow("the article window's caption") << 14.25;
    }
    void namesTellLFromOne()
    {
        QFETCH(double, points);
        const QFont font = ui::songtiNames(points);
        const QFontInfo resolved(font);
        QCOMPARE(resolved.family(), QStringLiteral("DejaVu Serif Condensed"));
        QVERIFY(!resolved.bold());
        QCOMPARE(resolved.pointSizeF(), points);
        QCOMPARE(font.families().value(1), QString::fromUtf16(ui::Songti));
        // The shapes, drawn large enough to compare.
        QFont large = font;
        large.setPointSizeF(72);
        const QImage l = drawn(large, u'l'), one = drawn(large, u'1'),
                     capitalI = drawn(large, u'I');
        const QFont song = ui::songti(72);
        // Pixels of 120 × 120 that differ: Song's l and 1 differ in about 70, these in 170.
        QVERIFY(
            differingPixels(l, one) > 2 * differingPixels(drawn(song, u'l'), drawn(song, u'1')));
        QVERIFY(differingPixels(l, capitalI) > 100);
    }

    // A program's tooltips (a file name too long for its list, shown whole) use the names' face.
    void tooltipsAreWrittenInTheNamesFace()
    {
        ui::setUpApplication(*qApp, QStringLiteral("Chordlet"));
        QCOMPARE(QToolTip::font(), ui::songtiNames(9));
        QCOMPARE(QFontInfo(QToolTip::font()).family(), QStringLiteral("DejaVu Serif Condensed"));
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
