// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shapes.h"

#include <QImage>
#include <QTest>

// Paints the widget and its children onto a white RGB32 image of the widget's own size, so any
// pixel the control leaves unpainted reads back as white.
static QImage render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

class TestShapes : public QObject {
    Q_OBJECT
private slots:
    void filledCircleWithBorder()
    {
        ui::ShapeControl circle(ui::ShapeControl::Kind::Circle);
        circle.resize(57, 57);
        circle.setFillColour(QColor(0, 128, 128));
        circle.setBorderColour(QColor(255, 0, 255));
        circle.setBorderWidth(2);
        const QImage image = render(circle);
        // The centre of a 57 by 57 circle is (28, 28). Pixel (28, 1) lies within the 2-pixel
        // border at the top of the circle. The corner (1, 1) lies outside the round shape and
        // keeps the white background.
        QCOMPARE(image.pixelColor(28, 28), QColor(0, 128, 128));
        QCOMPARE(image.pixelColor(28, 1), QColor(255, 0, 255));
        QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white)); // outside the circle
    }

    void unfilledRectangleShowsWhatIsBehind()
    {
        ui::ShapeControl ring(ui::ShapeControl::Kind::Rectangle);
        ring.resize(40, 20);
        ring.setBorderColour(Qt::blue);
        ring.setBorderWidth(2);
        const QImage image = render(ring);
        // No fill colour was set, so the middle of the 40 by 20 rectangle keeps the white
        // background and only the 2-pixel border, reached at x 0, is blue.
        QCOMPARE(image.pixelColor(20, 10), QColor(Qt::white));
        QCOMPARE(image.pixelColor(0, 10), QColor(Qt::blue));
        QCOMPARE(ring.fillColour().isValid(), false);
    }

    void lineCoversItsEndPoints()
    {
        QWidget parent;
        parent.resize(200, 200);
        ui::LineControl line(&parent);
        line.setLineWidth(5);
        line.setColour(QColor(255, 0, 255));
        // Draws a vertical 5-pixel line from (100, 10) to (100, 90). The control's geometry must
        // take in both end points and be at least as wide as the pen. Pixel (110, 50) is 10 pixels
        // to the side, beyond half the width, so it stays white.
        line.setLine({ 100, 10 }, { 100, 90 });
        QVERIFY(line.geometry().contains(QPoint(100, 10)));
        QVERIFY(line.geometry().contains(QPoint(100, 90)));
        QVERIFY(line.geometry().width() >= 5);
        // The line is rendered through its parent, so its pixels are read at their place in the
        // parent's coordinates.
        QImage image(parent.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        parent.render(&image, {}, {}, QWidget::DrawChildren);
        QCOMPARE(image.pixelColor(100, 50), QColor(255, 0, 255));
        QCOMPARE(image.pixelColor(110, 50), QColor(Qt::white));
    }

    void imageDrawsAtItsSizeOrStretched()
    {
        QPixmap pixmap(10, 10);
        pixmap.fill(Qt::green);
        ui::ImageControl image;
        image.resize(40, 40);
        image.setPixmap(pixmap);
        // The 10 by 10 pixmap drawn at its own size does not reach (30, 30), so that pixel stays
        // white. Once stretched, the pixmap fills the 40 by 40 control and the pixel turns green.
        QCOMPARE(render(image).pixelColor(30, 30), QColor(Qt::white));
        image.setStretch(true);
        QCOMPARE(render(image).pixelColor(30, 30), QColor(Qt::green));
    }
};

QTEST_MAIN(TestShapes)
#include "tst_shapes.moc"
