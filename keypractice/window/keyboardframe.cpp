#include "keypractice/window/keyboardframe.h"

#include "keypractice/window/keycaps.h"
#include "keypractice/window/panelcontrols.h"
#include "ui/controls.h"
#include "ui/shapes.h"
#include "ui/twips.h"

#include <QGuiApplication>

namespace keypractice {

namespace {

    // Twips rectangles of the up pictures, by key index, inside Frame1.
    struct KeyRect {
        int left, top, width, height;
    };
    constexpr int kRow1 = 120, kRow2 = 1200, kRow3 = 2280, kRow4 = 3360, kKey = 1035;
    constexpr std::array<KeyRect, kKeyCount> kKeyRects { {
        { 0, kRow1, kKey, kKey },
        { 960, kRow1, kKey, kKey },
        { 1920, kRow1, kKey, kKey },
        { 2880, kRow1, kKey, kKey },
        { 3840, kRow1, kKey, kKey },
        { 4800, kRow1, kKey, kKey },
        { 5760, kRow1, kKey, kKey },
        { 6720, kRow1, kKey, kKey },
        { 7680, kRow1, kKey, kKey },
        { 8640, kRow1, kKey, kKey },
        { 9600, kRow1, kKey, kKey },
        { 10560, kRow1, kKey, kKey },
        { 11520, kRow1, kKey, kKey },
        { 12480, kRow1, kKey, kKey },
        { 13440, kRow1, kKey, kKey },
        { 0, kRow2, 1380, kKey },
        { 1320, kRow2, kKey, kKey },
        { 2280, kRow2, kKey, kKey },
        { 3240, kRow2, kKey, kKey },
        { 4200, kRow2, kKey, kKey },
        { 5160, kRow2, kKey, kKey },
        { 6120, kRow2, kKey, kKey },
        { 7080, kRow2, kKey, kKey },
        { 8040, kRow2, kKey, kKey },
        { 9000, kRow2, kKey, kKey },
        { 9960, kRow2, kKey, kKey },
        { 10920, kRow2, kKey, kKey },
        { 11880, kRow2, kKey, kKey },
        { 0, kRow3, 1380, kKey },
        { 1560, kRow3, kKey, kKey },
        { 2520, kRow3, kKey, kKey },
        { 3480, kRow3, kKey, kKey },
        { 4440, kRow3, kKey, kKey },
        { 5400, kRow3, kKey, kKey },
        { 6360, kRow3, kKey, kKey },
        { 7320, kRow3, kKey, kKey },
        { 8280, kRow3, kKey, kKey },
        { 9240, kRow3, kKey, kKey },
        { 10200, kRow3, kKey, kKey },
        { 11160, kRow3, kKey, kKey },
        { 0, kRow4, 2070, kKey },
        { 2040, kRow4, kKey, kKey },
        { 3000, kRow4, kKey, kKey },
        { 3960, kRow4, kKey, kKey },
        { 4920, kRow4, kKey, kKey },
        { 5880, kRow4, kKey, kKey },
        { 6840, kRow4, kKey, kKey },
        { 7800, kRow4, kKey, kKey },
        { 8760, kRow4, kKey, kKey },
        { 9720, kRow4, kKey, kKey },
        { 10680, kRow4, kKey, kKey },
        { 11640, kRow4, 2880, kKey },
        { 12120, kRow2, 2385, 2135 },
    } };

    // The staircase between the hands: between 5 and 6, T and Y, G and H, B and N.
    struct Segment {
        int x1, y1, x2, y2, width;
    };
    constexpr std::array<Segment, 7> kFingerGuide { {
        { 5760, 120, 5760, 1200, 5 },
        { 6120, 1200, 6120, 2280, 5 },
        { 6360, 2280, 6360, 3360, 5 },
        { 6840, 3360, 6840, 4320, 5 },
        { 5760, 1200, 6120, 1200, 3 },
        { 6120, 2280, 6360, 2280, 3 },
        { 6360, 3360, 6840, 3360, 3 },
    } };

    constexpr int kRingSize = 1095;

    QPoint twipsPoint(int x, int y) { return { ui::twipsToPixels(x), ui::twipsToPixels(y) }; }

} // namespace

KeyboardFrame::KeyboardFrame(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Frame1"));
    setFrameShape(QFrame::NoFrame);
    ui::setBackColour(this, kKeyboardBack);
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
    for (int i = 0; i < kKeyCount; ++i) {
        auto* picture = new ui::ImageControl(m_keyLayer);
        picture->setObjectName(indexedName("ImgKey", i));
        m_keys[i] = picture;
    }
    placeKeys();
}

void KeyboardFrame::placeKeys()
{
    const qreal ratio = qApp->devicePixelRatio();
    for (int i = 0; i < kKeyCount; ++i) {
        const KeyRect& r = kKeyRects[i];
        m_keys[i]->setGeometry(ui::twipsRect(r.left, r.top, r.width, r.height));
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
    for (std::size_t i = 0; i < kFingerGuide.size(); ++i) {
        const Segment& s = kFingerGuide[i];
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
        ui::placeTwips(ring, 0, 0, kRingSize, kRingSize);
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
    if (keyIndex == kEnterKeyIndex) {
        m_keys[27]->raise();
        m_keys[39]->raise();
    } else if (down) {
        m_keys[keyIndex]->raise();
    }
}

void KeyboardFrame::showRing(int slot, const RingMark& mark)
{
    ui::ShapeControl* ring = m_rings[slot];
    if (!mark.visible || mark.keyIndex < 0 || mark.keyIndex >= kKeyCount) {
        ring->hide();
        return;
    }
    ring->move(m_keys[mark.keyIndex]->pos());
    ring->show();
    ring->raise();
}

} // namespace keypractice
