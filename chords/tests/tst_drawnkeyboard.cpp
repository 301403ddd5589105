// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn keyboard: where its keys lie at the practice window's twips geometry and scaled to
// fit, and that a key's look shows on that key alone and repaints no more than it covers.
#include "chords/window/drawnkeyboard.h"
#include "chords/window/keygeometry.h"
#include "ui/twips.h"

#include <QHelpEvent>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QToolTip>

using chords::DrawnKeyboard;
using chords::KeyLook;

namespace {

constexpr int Margin = 8;
constexpr int W = 17, A = 29, S = 30, D = 31, F = 32, J = 35, Tab = 15, RightBracket = 27;

// Collects what the widget repaints.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// What the window shows of the widget now, repainted in parts or not.
QImage onScreen(QWidget* widget)
{
    const QPixmap shot = widget->screen()->grabWindow(widget->winId());
    return shot.toImage().convertToFormat(QImage::Format_RGB32);
}

// The widget drawn afresh, all at once.
QImage drawnWhole(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel in which two pictures differ.
QRect differences(const QImage& a, const QImage& b)
{
    QRect found;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

bool alike(const QColor& a, const QColor& b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class TestDrawnKeyboard : public QObject {
    Q_OBJECT
private slots:
    void atTwipsEveryKeyLiesOnItsTwipsRectangle()
    {
        DrawnKeyboard keyboard;
        keyboard.resize(keyboard.sizeHint());
        for (int i = 0; i < chords::KeyCount; ++i) {
            const QRect twips = chords::keyTwipsRect(i);
            const QRect expected
                = ui::twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
            QCOMPARE(keyboard.keyRect(i), expected);
            // Either picture covers exactly that rectangle.
            QCOMPARE(keyboard.pictureRect(i), expected);
            keyboard.setKeyDown(i, true);
            QCOMPARE(keyboard.pictureRect(i), expected);
        }
    }

    void virtualKeysFindTheirKeys_data()
    {
        QTest::addColumn<int>("virtualKey");
        QTest::addColumn<int>("keyIndex");
        QTest::newRow("A") << int('A') << A;
        QTest::newRow("Shift: the left one") << 16 << 40;
        QTest::newRow("Enter") << 13 << int(chords::EnterKeyIndex);
        QTest::newRow("space bar: not drawn") << 32 << -1;
    }
    void virtualKeysFindTheirKeys()
    {
        QFETCH(int, virtualKey);
        QFETCH(int, keyIndex);
        DrawnKeyboard keyboard;
        QCOMPARE(DrawnKeyboard::keyIndexOf(virtualKey), keyIndex);
        QCOMPARE(
            keyboard.keyRectOf(virtualKey), keyIndex < 0 ? QRect() : keyboard.keyRect(keyIndex));
    }

    // Scaled into the widget less its margin, centred, as large as fits, in the twips
    // proportions; each picture drawn at the size of its key, also after a resize.
    void fittedKeysKeepTheirProportionsInside_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide") << QSize(1200, 300);
        QTest::newRow("tall") << QSize(500, 600);
        QTest::newRow("small") << QSize(260, 90);
    }
    void fittedKeysKeepTheirProportionsInside()
    {
        QFETCH(QSize, size);
        DrawnKeyboard keyboard(DrawnKeyboard::Fitted { Margin });
        keyboard.resize(700, 250);
        for (int i = 0; i < chords::KeyCount; ++i)
            QCOMPARE(keyboard.pictureRect(i), keyboard.keyRect(i));
        keyboard.resize(size);
        QRect keys;
        for (int i = 0; i < chords::KeyCount; ++i)
            keys |= keyboard.keyRect(i);
        const QRect inside = keyboard.rect().adjusted(Margin, Margin, -Margin, -Margin);
        // A key's rectangle is whole pixels: it may reach a pixel out.
        QVERIFY(inside.adjusted(-1, -1, 1, 1).contains(keys));
        QVERIFY(std::abs(keys.center().x() - inside.center().x()) <= 1);
        QVERIFY(std::abs(keys.center().y() - inside.center().y()) <= 1);
        QVERIFY(keys.width() >= inside.width() - 2 || keys.height() >= inside.height() - 2);

        const QRect bounds = chords::keyboardTwipsBounds();
        const qreal scale = qreal(keys.width()) / bounds.width();
        for (int i = 0; i < chords::KeyCount; ++i) {
            const QRect twips = chords::keyTwipsRect(i);
            const QRect key = keyboard.keyRect(i);
            const QRectF expected(keys.left() + (twips.left() - bounds.left()) * scale,
                keys.top() + (twips.top() - bounds.top()) * scale, twips.width() * scale,
                twips.height() * scale);
            QVERIFY2(std::abs(key.left() - expected.left()) <= 1.5
                    && std::abs(key.top() - expected.top()) <= 1.5
                    && std::abs(key.width() - expected.width()) <= 2
                    && std::abs(key.height() - expected.height()) <= 2,
                qPrintable(QStringLiteral("key %1").arg(i)));
            QCOMPARE(keyboard.pictureRect(i), key);
        }
    }

    // A key in a new look repaints what it covers, nothing else changes, and what the window
    // then shows is the keyboard drawn whole: the keys overlapping it (] and ' over Enter) are
    // drawn again over it.
    void aKeysLookChangesItsOwnKeyOnly_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<KeyLook>("look");
        QTest::addColumn<int>("spill"); // pixels the look may reach past the key
        QTest::newRow("W down") << W << KeyLook { .down = true } << 0;
        QTest::newRow("Enter tinted")
            << int(chords::EnterKeyIndex) << KeyLook { .tint = QColor(200, 40, 40) } << 0;
        QTest::newRow("] down") << RightBracket << KeyLook { .down = true } << 0;
        QTest::newRow("Tab faded") << Tab << KeyLook { .opacity = 0.3 } << 0;
        QTest::newRow("A with a figure") << A << KeyLook { .figure = QStringLiteral("97") } << 0;
        QTest::newRow("J ringed") << J << KeyLook { .ring = QColor(0, 0, 255) } << 4;
    }
    void aKeysLookChangesItsOwnKeyOnly()
    {
        QFETCH(int, key);
        QFETCH(KeyLook, look);
        QFETCH(int, spill);
        DrawnKeyboard keyboard(DrawnKeyboard::Fitted { Margin });
        keyboard.resize(900, 300);
        keyboard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
        const QImage before = drawnWhole(&keyboard);
        PaintWatch watch(&keyboard);

        keyboard.setKeyLook(key, look);
        QTRY_VERIFY(!watch.painted.isEmpty());
        const QRect area = keyboard.keyRect(key).adjusted(-spill, -spill, spill, spill);
        QVERIFY(area.contains(watch.painted.boundingRect()));
        const QImage after = drawnWhole(&keyboard);
        const QRect changed = differences(before, after);
        QVERIFY(!changed.isEmpty());
        QVERIFY(watch.painted.boundingRect().contains(changed));
        QCOMPARE(onScreen(&keyboard), after);
    }

    // At the practice window's geometry too, where pressing a key is the key path.
    void aKeyGoingDownRepaintsItsRectangle_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("W") << W;
        QTest::newRow("Enter") << int(chords::EnterKeyIndex);
    }
    void aKeyGoingDownRepaintsItsRectangle()
    {
        QFETCH(int, key);
        DrawnKeyboard keyboard;
        keyboard.resize(keyboard.sizeHint());
        keyboard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
        PaintWatch watch(&keyboard);
        keyboard.setKeyDown(key, true);
        QTRY_VERIFY(!watch.painted.isEmpty());
        QCOMPARE(watch.painted, QRegion(keyboard.keyRect(key)));
        QCOMPARE(onScreen(&keyboard), drawnWhole(&keyboard));
        watch.painted = {};
        keyboard.setKeyDown(key, true);
        QCoreApplication::processEvents();
        QVERIFY(watch.painted.isEmpty());
    }

    // The tint on the face, the ring round the key, in their colours; a figure in the band above
    // the legend.
    void looksShowOnTheirKeys()
    {
        DrawnKeyboard keyboard(DrawnKeyboard::Fitted { Margin });
        keyboard.resize(900, 300);
        const QColor tint(40, 160, 60);
        const QColor ring(0, 0, 255);
        keyboard.setKeyLook(F, { .tint = tint });
        keyboard.setKeyLook(J, { .ring = ring });
        const QImage picture = drawnWhole(&keyboard);
        const auto at = [&](QPointF point) { return picture.pixelColor(point.toPoint()); };

        const QRectF f = keyboard.keyRect(F);
        const QPointF face(f.left() + f.width() * 0.2, f.top() + f.height() * 0.7);
        QVERIFY2(alike(at(face), tint), qPrintable(at(face).name()));
        const QRectF d = keyboard.keyRect(chords::DrawnKeyboard::keyIndexOf('D'));
        QVERIFY(!alike(at(face - f.topLeft() + d.topLeft()), tint));

        // The ring's top passes above the middle of the key's top edge.
        const QRectF j = keyboard.keyRect(J);
        const QColor top = at(QPointF(j.center().x(), j.top() + 1));
        QVERIFY2(alike(top, ring, 60), qPrintable(top.name()));

        DrawnKeyboard plain(DrawnKeyboard::Fitted { Margin });
        plain.resize(900, 300);
        const QImage without = drawnWhole(&plain);
        plain.setKeyLook(A, { .figure = QStringLiteral("88") });
        const QRect changed = differences(without, drawnWhole(&plain));
        const QRect a = plain.keyRect(A);
        QVERIFY(!changed.isEmpty());
        QVERIFY(QRect(a.left(), a.top(), a.width(), a.height() * 0.35).contains(changed));
    }

    // A ring given later lies over the rings given before, as the keys of a combination are
    // read: given again, a ring comes to the top.
    void aRingGivenLaterLiesOverTheOthers()
    {
        DrawnKeyboard keyboard(DrawnKeyboard::Fitted { Margin });
        keyboard.resize(900, 300);
        keyboard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
        const QColor red(255, 0, 0), blue(0, 0, 255);
        PaintWatch watch(&keyboard);
        keyboard.setKeyLook(S, { .ring = red });
        keyboard.setKeyLook(D, { .ring = blue });
        QTRY_VERIFY(!watch.painted.isEmpty());
        // Half-way between the keys the two rings cross each other only.
        const auto onTop = [&] {
            const QImage picture = drawnWhole(&keyboard);
            const QRectF s = keyboard.keyRect(S), d = keyboard.keyRect(D);
            const int x = qRound((s.center().x() + d.center().x()) / 2);
            int reds = 0, blues = 0;
            for (int y = int(s.top()); y < int(s.bottom()); ++y) {
                const QColor pixel = picture.pixelColor(x, y);
                reds += alike(pixel, red, 60);
                blues += alike(pixel, blue, 60);
            }
            return reds > blues ? red : blue;
        };
        QCOMPARE(onTop(), blue);
        watch.painted = {};
        keyboard.setKeyLook(S, { .ring = red });
        QTRY_VERIFY(!watch.painted.isEmpty());
        QCOMPARE(onTop(), red);
        QCOMPARE(onScreen(&keyboard), drawnWhole(&keyboard));
        watch.painted = {};
        keyboard.setKeyLook(S, { .ring = red });
        QCoreApplication::processEvents();
        QVERIFY(watch.painted.isEmpty());
    }

    void eachKeyHasItsToolTip()
    {
        DrawnKeyboard keyboard(DrawnKeyboard::Fitted { Margin });
        keyboard.resize(900, 300);
        keyboard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
        keyboard.setKeyLook(F, { .toolTip = QStringLiteral("f: 97%") });
        const auto hover = [&](int key) {
            const QPoint point = keyboard.keyRect(key).center();
            QHelpEvent help(QEvent::ToolTip, point, keyboard.mapToGlobal(point));
            QCoreApplication::sendEvent(&keyboard, &help);
        };
        hover(J);
        QVERIFY(!QToolTip::isVisible());
        hover(F);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("f: 97%"));
    }
};

QTEST_MAIN(TestDrawnKeyboard)
#include "tst_drawnkeyboard.moc"
