#include "keypractice/window/keyboardframe.h"

#include "keypractice/window/keycaps.h"
#include "keypractice/window/panelcontrols.h"
#include "ui/controls.h"
#include "ui/shapes.h"
#include "ui/twips.h"

#include <QGuiApplication>

#include <algorithm>

namespace keypractice {

namespace {

    // Twips rectangles of the up pictures, by key index, inside Frame1.
    struct KeyRect {
        int left, top, width, height;
    };
    constexpr int Row1 = 120, Row2 = 1200, Row3 = 2280, Row4 = 3360, Key = 1035;
    constexpr std::array<KeyRect, KeyCount> KeyRects { {
        { 0, Row1, Key, Key },
        { 960, Row1, Key, Key },
        { 1920, Row1, Key, Key },
        { 2880, Row1, Key, Key },
        { 3840, Row1, Key, Key },
        { 4800, Row1, Key, Key },
        { 5760, Row1, Key, Key },
        { 6720, Row1, Key, Key },
        { 7680, Row1, Key, Key },
        { 8640, Row1, Key, Key },
        { 9600, Row1, Key, Key },
        { 10560, Row1, Key, Key },
        { 11520, Row1, Key, Key },
        { 12480, Row1, Key, Key },
        { 13440, Row1, Key, Key },
        { 0, Row2, 1380, Key },
        { 1320, Row2, Key, Key },
        { 2280, Row2, Key, Key },
        { 3240, Row2, Key, Key },
        { 4200, Row2, Key, Key },
        { 5160, Row2, Key, Key },
        { 6120, Row2, Key, Key },
        { 7080, Row2, Key, Key },
        { 8040, Row2, Key, Key },
        { 9000, Row2, Key, Key },
        { 9960, Row2, Key, Key },
        { 10920, Row2, Key, Key },
        { 11880, Row2, Key, Key },
        { 0, Row3, 1380, Key },
        { 1560, Row3, Key, Key },
        { 2520, Row3, Key, Key },
        { 3480, Row3, Key, Key },
        { 4440, Row3, Key, Key },
        { 5400, Row3, Key, Key },
        { 6360, Row3, Key, Key },
        { 7320, Row3, Key, Key },
        { 8280, Row3, Key, Key },
        { 9240, Row3, Key, Key },
        { 10200, Row3, Key, Key },
        { 11160, Row3, Key, Key },
        { 0, Row4, 2070, Key },
        { 2040, Row4, Key, Key },
        { 3000, Row4, Key, Key },
        { 3960, Row4, Key, Key },
        { 4920, Row4, Key, Key },
        { 5880, Row4, Key, Key },
        { 6840, Row4, Key, Key },
        { 7800, Row4, Key, Key },
        { 8760, Row4, Key, Key },
        { 9720, Row4, Key, Key },
        { 10680, Row4, Key, Key },
        { 11640, Row4, 2880, Key },
        { 12120, Row2, 2385, 2135 },
    } };

    // The staircase between the hands: between 5 and 6, T and Y, G and H, B and N.
    struct Segment {
        int x1, y1, x2, y2, width;
    };
    constexpr std::array<Segment, 7> FingerGuide { {
        { 5760, 120, 5760, 1200, 5 },
        { 6120, 1200, 6120, 2280, 5 },
        { 6360, 2280, 6360, 3360, 5 },
        { 6840, 3360, 6840, 4320, 5 },
        { 5760, 1200, 6120, 1200, 3 },
        { 6120, 2280, 6360, 2280, 3 },
        { 6360, 3360, 6840, 3360, 3 },
    } };

    constexpr int RingSize = 1095;

    QPoint twipsPoint(int x, int y) { return { ui::twipsToPixels(x), ui::twipsToPixels(y) }; }

} // namespace

QRect keyTwipsRect(int keyIndex)
{
    const KeyRect& r = KeyRects[keyIndex];
    return { r.left, r.top, r.width, r.height };
}

QRect keyboardTwipsBounds()
{
    QRect bounds;
    for (int i = 0; i < KeyCount; ++i)
        bounds |= keyTwipsRect(i);
    return bounds;
}

QRectF scaledKeysArea(const QRectF& area)
{
    const QRectF bounds = keyboardTwipsBounds();
    const qreal scale = std::min(area.width() / bounds.width(), area.height() / bounds.height());
    const QSizeF size = bounds.size() * scale;
    return { area.center() - QPointF(size.width(), size.height()) / 2, size };
}

QRectF scaledKeyRect(const QRectF& keysArea, int keyIndex)
{
    const QRectF bounds = keyboardTwipsBounds();
    const qreal scale = keysArea.width() / bounds.width();
    const QRectF key = keyTwipsRect(keyIndex);
    return QRectF(
        keysArea.topLeft() + (key.topLeft() - bounds.topLeft()) * scale, key.size() * scale)
        .toAlignedRect();
}

KeyboardFrame::KeyboardFrame(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Frame1"));
    setFrameShape(QFrame::NoFrame);
    ui::setBackColour(this, KeyboardBack);
    addKeyPictures();
    addFingerGuide();

    // Between Caps Lock and A; nothing moves it.
    auto* bar = new ui::ShapeControl(ui::ShapeControl::Kind::RoundedRectangle, this);
    bar->setObjectName(QStringLiteral("Shp"));
    bar->setFillColour(QColor(223, 225, 206));
    bar->setBorderColour(QColor(128, 128, 128));
    ui::placeTwips(bar, 1320, 2400, 255, 855);

    addRings();
}

void KeyboardFrame::addKeyPictures()
{
    m_keyLayer = new QWidget(this);
    m_keyLayer->setObjectName(QStringLiteral("keyLayer"));
    for (int i = 0; i < KeyCount; ++i) {
        auto* picture = new ui::ImageControl(m_keyLayer);
        picture->setObjectName(indexedName("ImgKey", i));
        m_keys[i] = picture;
    }
    placeKeys();
}

void KeyboardFrame::placeKeys()
{
    const qreal ratio = qApp->devicePixelRatio();
    for (int i = 0; i < KeyCount; ++i) {
        const QRect r = keyTwipsRect(i);
        m_keys[i]->setGeometry(ui::twipsRect(r.left(), r.top(), r.width(), r.height()));
        const QPixmap& up = m_ImgKeyU[i];
        if (up.isNull() || up.deviceIndependentSize().toSize() != m_keys[i]->size()
            || up.devicePixelRatio() != ratio)
            drawPictures(i);
    }
}

// Drawn at the size of their rectangles, Shift and Enter included: nothing is stretched.
void KeyboardFrame::drawPictures(int keyIndex)
{
    const qreal ratio = qApp->devicePixelRatio();
    const QSize size = m_keys[keyIndex]->size();
    m_ImgKeyU[keyIndex] = drawKeyPicture(keyIndex, size, false, ratio);
    m_imgKeyD[keyIndex] = drawKeyPicture(keyIndex, size, true, ratio);
    m_keys[keyIndex]->setPixmap(m_down[keyIndex] ? m_imgKeyD[keyIndex] : m_ImgKeyU[keyIndex]);
}

QRect KeyboardFrame::pictureRect(int keyIndex, bool down) const
{
    const QPixmap& picture = down ? m_imgKeyD[keyIndex] : m_ImgKeyU[keyIndex];
    return { m_keys[keyIndex]->pos(), picture.deviceIndependentSize().toSize() };
}

void KeyboardFrame::addFingerGuide()
{
    for (std::size_t i = 0; i < FingerGuide.size(); ++i) {
        const Segment& s = FingerGuide[i];
        auto* line = new ui::LineControl(this);
        line->setObjectName(indexedName("Line2", int(i)));
        line->setColour(QColor(255, 0, 255));
        line->setLineWidth(s.width);
        line->setLine(twipsPoint(s.x1, s.y1), twipsPoint(s.x2, s.y2));
    }
}

void KeyboardFrame::addRings()
{
    for (int slot = 0; slot < int(m_rings.size()); ++slot) {
        auto* ring = new ui::ShapeControl(ui::ShapeControl::Kind::Circle, this);
        ring->setObjectName(indexedName("ShpPos", slot));
        ring->setBorderColour(slot < 2 ? QColor(255, 0, 0) : QColor(0, 0, 255));
        ring->setBorderWidth(2);
        ui::placeTwips(ring, 0, 0, RingSize, RingSize);
        ring->hide();
        m_rings[slot] = ring;
    }
}

void KeyboardFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_keyLayer->setGeometry(rect());
}

void KeyboardFrame::showKey(int keyIndex, bool down)
{
    m_down[keyIndex] = down;
    m_keys[keyIndex]->setPixmap(down ? m_imgKeyD[keyIndex] : m_ImgKeyU[keyIndex]);
    // The Enter picture overlaps ] and ': they stay in front of it.
    if (keyIndex == EnterKeyIndex) {
        m_keys[27]->raise();
        m_keys[39]->raise();
    } else if (down) {
        m_keys[keyIndex]->raise();
    }
}

void KeyboardFrame::showRing(int slot, const RingMark& mark)
{
    ui::ShapeControl* ring = m_rings[slot];
    if (!mark.visible || mark.keyIndex < 0 || mark.keyIndex >= KeyCount) {
        ring->hide();
        return;
    }
    ring->move(m_keys[mark.keyIndex]->pos());
    ring->show();
    ring->raise();
}

} // namespace keypractice
