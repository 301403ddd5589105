// SPDX-License-Identifier: GPL-3.0-or-later
// The colours a window designer gives a control: the enabled control shows them, a disabled one
// looks disabled, and an option box's circle shows on any panel; contrast and readable shades;
// the command label as a command for the keyboard and a screen reader.
#include "ui/accessibility.h"
#include "ui/commandlabel.h"
#include "ui/controls.h"

#include <QAccessible>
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

    void contrastAsWcagMeasuresIt_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("equal") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
        QTest::newRow("blue on the article window's lilac")
            << QColor(0, 0, 255) << QColor(202, 141, 231) << 3.46;
        QTest::newRow("dark text on qt6ct's darker boxes")
            << QColor(Qt::black) << QColor(0x3d, 0x3d, 0x3d) << 1.93;
    }
    void contrastAsWcagMeasuresIt()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(ui::contrastRatio(a, b) - ratio) < 0.01,
            qPrintable(QString::number(ui::contrastRatio(a, b))));
        QCOMPARE(ui::contrastRatio(b, a), ui::contrastRatio(a, b));
    }

    // A colour that says something keeps its hue and becomes readable on any ground, light or
    // dark; one readable already stays as it is.
    void readableOnAnyGround_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("ground");
        QTest::newRow("green on light grey") << QColor(0, 128, 0) << QColor(0xef, 0xef, 0xef);
        QTest::newRow("green on a dark window") << QColor(0, 128, 0) << QColor(0x22, 0x20, 0x20);
        QTest::newRow("amber on a dark list") << QColor(128, 96, 0) << QColor(0x5c, 0x5b, 0x5a);
        QTest::newRow("readable already") << QColor(Qt::black) << QColor(Qt::white);
    }
    void readableOnAnyGround()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, ground);
        const QColor readable = ui::readableOn(colour, ground);
        QVERIFY2(ui::contrastRatio(readable, ground) >= 4.5, qPrintable(readable.name()));
        if (ui::contrastRatio(colour, ground) >= 4.5)
            QCOMPARE(readable, colour);
        else if (colour.hue() >= 0 && readable.saturation() > 0)
            QVERIFY(qAbs(readable.hue() - colour.hue()) <= 4);
    }

    // A command label is a command for the keyboard and for a screen reader too: it takes the
    // focus, Space (when let go) and Return click it, its key clicks it from anywhere in its window
    // while it shows, and a screen reader sees a button named by its caption that it can press.
    void aCommandLabelTakesKeys()
    {
        QWidget window;
        auto* label = new ui::CommandLabel(QStringLiteral("开始"), &window);
        auto* other = new QPushButton(QStringLiteral("x"), &window);
        other->move(0, 40);
        label->setShortcut(QKeySequence(Qt::Key_F5));
        int clicks = 0;
        connect(label, &ui::CommandLabel::clicked, this, [&clicks] { ++clicks; });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(label->focusPolicy(), Qt::StrongFocus);
        QVERIFY(label->toolTip().contains(QStringLiteral("F5")));
        label->setFocus();
        QTest::keyPress(label, Qt::Key_Space);
        QCOMPARE(clicks, 0);
        QTest::keyRelease(label, Qt::Key_Space);
        QCOMPARE(clicks, 1);
        QTest::keyClick(label, Qt::Key_Return);
        QCOMPARE(clicks, 2);
        other->setFocus();
        QTest::keyClick(other, Qt::Key_F5);
        QCOMPARE(clicks, 3);
        label->hide();
        QTest::keyClick(other, Qt::Key_F5);
        QCOMPARE(clicks, 3);
        label->show();

        ui::installAccessibility();
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(told->role(), QAccessible::Button);
        QCOMPARE(told->text(QAccessible::Name), QStringLiteral("开始"));
        told->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks, 4);
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
