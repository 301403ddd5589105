// SPDX-License-Identifier: GPL-3.0-or-later
// The colours a window designer gives a control: the enabled control shows them, a disabled one
// looks disabled, and an option box's circle shows on any panel.
#include "ui/controls.h"

#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The darkest grey level of the control as drawn.
int darkest(QWidget& control)
{
    const QImage image = control.grab().toImage();
    int level = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            level = std::min(level, qGray(image.pixel(x, y)));
    }
    return level;
}

// Light pixels of the control: neither purple nor yellow nor a blend of the two is light in
// both green and blue.
int lightPixels(QWidget& control)
{
    const QImage image = control.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            count += qGreen(pixel) > 120 && qBlue(pixel) > 170;
        }
    }
    return count;
}

} // namespace

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void aDisabledButtonLooksDisabled()
    {
        QPushButton button(QStringLiteral("演示"));
        button.resize(80, 30);
        ui::setBackColour(&button, QColor(192, 192, 255));
        ui::setTextColour(&button, Qt::black);
        QVERIFY(darkest(button) < 40); // black text
        button.setEnabled(false);
        QVERIFY(darkest(button) > 90); // grey text
        QCOMPARE(ui::textColour(&button), QColor(Qt::black));
        QCOMPARE(ui::backColour(&button), QColor(192, 192, 255));
    }

    // Yellow text on purple: the circle is light.
    void anOptionCircleShowsOnItsPanel()
    {
        const QColor purple(128, 0, 128), yellow(255, 255, 0);
        QRadioButton option(QStringLiteral("使用拼音码"));
        option.resize(120, 30);
        ui::setBackColour(&option, purple);
        ui::setTextColour(&option, yellow);
        option.setChecked(true);
        QVERIFY(lightPixels(option) > 40);
        QCOMPARE(ui::textColour(&option), yellow);
    }

    // On a panel of its own colour, a ticked option that cannot be used still shows its mark: a
    // grey dot darker than the circle, not the panel's colour in the circle.
    void aTickedDisabledOptionShowsItsMark()
    {
        QWidget panel;
        ui::setBackColour(&panel, QColor(202, 141, 231));
        auto* option = new QRadioButton(QStringLiteral("使用拼音码"), &panel);
        option->resize(120, 30);
        ui::setBackColour(option, QColor(128, 0, 128));
        ui::setTextColour(option, QColor(255, 255, 0));
        option->setChecked(true);
        option->setEnabled(false);
        const QImage image = option->grab().toImage();
        int mark = 0, circle = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < std::min(image.width(), 24); ++x) {
                const QRgb pixel = image.pixel(x, y);
                const bool grey = std::abs(qRed(pixel) - qGreen(pixel)) < 12
                    && std::abs(qGreen(pixel) - qBlue(pixel)) < 12;
                mark += grey && qGray(pixel) < 150;
                circle += grey && qGray(pixel) > 215;
            }
        }
        QVERIFY2(mark >= 4, qPrintable(QString::number(mark)));
        QVERIFY2(circle > 20, qPrintable(QString::number(circle)));
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
