// SPDX-License-Identifier: GPL-3.0-or-later
// The item caption lblAlph draws its letters whole within its border, those that reach below the
// line included.
#include "keypractice/window/captionlabel.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QImage>
#include <QTest>

using namespace keypractice;

class TestCaptionLabel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::installFontSubstitutes(); }

    void lettersStandWithinTheBorder_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("below the line") << "j g";
        QTest::newRow("below the line, one hand") << "  y";
        QTest::newRow("tall") << "l d";
        QTest::newRow("capitals") << "A B";
    }
    void lettersStandWithinTheBorder()
    {
        QFETCH(QString, caption);
        // As the run panel makes it.
        CaptionLabel label;
        label.setFont(ui::songtiLetters(72));
        ui::setSingleBorder(&label);
        ui::setBackColour(&label, QColor(0, 0, 192));
        label.resize(ui::twipsToPixels(3135), ui::twipsToPixels(1575));
        label.setCaption(caption, QColor(0, 255, 0));
        QImage drawn(label.size(), QImage::Format_RGB32);
        label.render(&drawn);

        // The letters' pixels, their softened edges included: green over the blue.
        QRect ink;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (qGreen(drawn.pixel(x, y)) > 40 && qRed(drawn.pixel(x, y)) < 40)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(!ink.isEmpty());
        const QRect inside = label.contentsRect().adjusted(1, 1, -2, -2);
        QVERIFY2(inside.contains(ink),
            qPrintable(QStringLiteral("rows %1 to %2 within %3 to %4")
                           .arg(ink.top())
                           .arg(ink.bottom())
                           .arg(inside.top())
                           .arg(inside.bottom())));
    }
};

QTEST_MAIN(TestCaptionLabel)
#include "tst_captionlabel.moc"
