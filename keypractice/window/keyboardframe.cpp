// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/window/keyboardframe.h"

#include "chords/window/drawnkeyboard.h"
#include "chords/window/keygeometry.h"
#include "keypractice/window/panelcontrols.h"
#include "ui/controls.h"
#include "ui/shapes.h"
#include "ui/twips.h"

namespace keypractice {

namespace {

    // The staircase between the hands: between 5 and 6, T and Y, G and H, B and N.
    struct Segment {
        // Endpoints are twips inside the frame; `width` goes straight to setLineWidth.
        int x1, y1, x2, y2, width;
    };
    // Four vertical segments (width 5) joined by three horizontal steps (width 3). For example,
    // the first vertical runs at x 5760 from y 120 to 1200; the step then goes from (5760,1200) to
    // (6120,1200); the next vertical starts at (6120,1200).
    constexpr std::array<Segment, 7> FingerGuide { {
        { 5760, 120, 5760, 1200, 5 },
        { 6120, 1200, 6120, 2280, 5 },
        { 6360, 2280, 6360, 3360, 5 },
        { 6840, 3360, 6840, 4320, 5 },
        { 5760, 1200, 6120, 1200, 3 },
        { 6120, 2280, 6360, 2280, 3 },
        { 6360, 3360, 6840, 3360, 3 },
    } };

    // Used for both the width and the height, so every ring is a circle of this diameter in twips.
    constexpr int RingSize = 1095;

} // namespace

// Children are created bottom to top, because later siblings paint over earlier ones. The order is
// keyboard, then guide, then bar, then rings.
KeyboardFrame::KeyboardFrame(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Frame1"));
    setFrameShape(QFrame::NoFrame);
    ui::setBackColour(this, chords::KeyboardBack);
    // Beneath the guide and the shapes.
    m_keys = new chords::DrawnKeyboard(this);
    m_keys->setObjectName(QStringLiteral("ImgKey"));
    addFingerGuide();

    // Between Caps Lock and A; nothing moves it.
    auto* bar = new ui::ShapeControl(ui::ShapeControl::Kind::RoundedRectangle, this);
    bar->setObjectName(QStringLiteral("Shp"));
    bar->setFillColour(QColor(223, 225, 206));
    bar->setBorderColour(QColor(128, 128, 128));
    ui::placeTwips(bar, 1320, 2400, 255, 855);

    // The rings come last so that they sit above the guide lines and the bar.
    addRings();
}

void KeyboardFrame::addFingerGuide()
{
    for (std::size_t i = 0; i < FingerGuide.size(); ++i) {
        const Segment& s = FingerGuide[i];
        auto* line = new ui::LineControl(this);
        // The lines are named Line2(0) to Line2(6), in FingerGuide order.
        line->setObjectName(indexedName("Line2", int(i)));
        line->setColour(QColor(255, 0, 255));
        line->setLineWidth(s.width);
        line->setLine(ui::twipsPoint(this, s.x1, s.y1), ui::twipsPoint(this, s.x2, s.y2));
    }
}

void KeyboardFrame::addRings()
{
    for (int slot = 0; slot < int(m_rings.size()); ++slot) {
        auto* ring = new ui::ShapeControl(ui::ShapeControl::Kind::Circle, this);
        ring->setObjectName(indexedName("ShpPos", slot));
        // Slots 0 and 1 get a red border, slots 2 and 3 a blue one. Each starts at 0,0 and hidden
        // until showRing places it.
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
    // The drawn keyboard always fills the whole frame, and keyRect depends on that. The guide
    // lines and the bar are placed once in twips and do not follow a resize.
    m_keys->setGeometry(rect());
}

void KeyboardFrame::showKey(int keyIndex, bool down) { m_keys->setKeyDown(keyIndex, down); }

void KeyboardFrame::showRing(int slot, const RingMark& mark)
{
    // `slot` is not checked, so it must lie between 0 and 3.
    ui::ShapeControl* ring = m_rings[slot];
    // An invisible mark, or a key index outside 0 to KeyCount-1, hides the ring and leaves it
    // where it was.
    if (!mark.visible || mark.keyIndex < 0 || mark.keyIndex >= chords::KeyCount) {
        ring->hide();
        return;
    }
    // Only the top-left corner follows the key; the ring keeps its RingSize size.
    ring->move(m_keys->keyRect(mark.keyIndex).topLeft());
    ring->show();
    // Raising keeps the ring above any sibling shown or moved since it was created.
    ring->raise();
}

} // namespace keypractice
