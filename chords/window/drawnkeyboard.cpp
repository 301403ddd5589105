// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/window/drawnkeyboard.h"

#include "chords/window/keycaps.h"
#include "chords/window/keygeometry.h"
#include "ui/twips.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace chords {

// Hand::Left gets one colour, and every other Hand value gets the other.
QColor handTint(Hand hand)
{
    return hand == Hand::Left ? QColor(166, 206, 255) : QColor(255, 214, 153);
}

namespace {

    // Enter first: ] and ' lie over its corners.
    constexpr std::array<int, KeyCount> PaintOrder = [] {
        // Enter comes first, then every other index in ascending order. Caps drawn later cover
        // earlier ones, and keyAt walks this order backwards to find the topmost key.
        std::array<int, KeyCount> order {};
        order[0] = EnterKeyIndex;
        for (int i = 0, next = 1; i < KeyCount; ++i) {
            if (i != EnterKeyIndex)
                order[next++] = i;
        }
        return order;
    }();

    // Corner radius of the rounded back drawn behind the keys in fitted mode.
    constexpr qreal BackRadius = 8;
    // A ring is a little larger than its key, as the practice window's: 1095 twips round 1035.
    constexpr qreal RingGrowth = 1095.0 / 1035.0;

    // Whether two looks are drawn alike: the tooltip is not drawn.
    bool drawnAlike(const KeyLook& a, KeyLook b)
    {
        // b is a copy, so giving it a's tooltip makes the comparison ignore tooltips without
        // touching the caller's look.
        b.toolTip = a.toolTip;
        return a == b;
    }

} // namespace

// Without a margin, the widget uses the practice window's twips geometry, and paintBack fills the
// whole dirty rectangle.
DrawnKeyboard::DrawnKeyboard(QWidget* parent)
    : QWidget(parent)
{
    // Every pixel is the keyboard's: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// With a margin, keys are scaled to fit the widget less the margin. This constructor leaves
// WA_OpaquePaintEvent off, since the rounded back does not cover the widget's corners.
DrawnKeyboard::DrawnKeyboard(Fitted fitted, QWidget* parent)
    : QWidget(parent)
    , m_margin(fitted.margin)
{
}

// A linear search that returns the first match, so a code listed twice, like Shift, gives its
// earlier index; -1 when no picture has the code.
int DrawnKeyboard::keyIndexOf(int virtualKey)
{
    const auto* found = std::find(KeyCodeList.begin(), KeyCodeList.end(), virtualKey);
    return found == KeyCodeList.end() ? -1 : int(found - KeyCodeList.begin());
}

QRect DrawnKeyboard::keyRectOf(int virtualKey) const
{
    const int index = keyIndexOf(virtualKey);
    return index < 0 ? QRect() : keyRect(index);
}

// Placed at the key's top-left with the picture's logical size. This equals keyRect, because
// pictures are drawn at their key's size.
QRect DrawnKeyboard::pictureRect(int keyIndex) const
{
    return { keyRect(keyIndex).topLeft(), picture(keyIndex).deviceIndependentSize().toSize() };
}

// stackRing runs before the early return, so giving an unchanged ring again still moves it to the
// top. A change to the tooltip alone is stored without a repaint. The repaint covers the old and
// the new look's areas, so a removed ring's pixels outside the key are drawn over too.
void DrawnKeyboard::setKeyLook(int keyIndex, const KeyLook& look)
{
    KeyLook& shown = m_looks[keyIndex];
    const bool raised = stackRing(keyIndex, look.ring.isValid());
    if (shown == look && !raised)
        return;
    const bool redraw = raised || !drawnAlike(shown, look);
    const QRect before = lookArea(keyIndex, shown);
    shown = look;
    if (redraw)
        update(before | lookArea(keyIndex, look));
}

// m_ringOrder lists ringed keys in paint order, the last drawn on top. An existing ring that is
// already last is left alone (false), and one lower down moves to the end (true). A new ring is
// appended (false, since its look change already forces a repaint). A ring taken away is removed
// (false).
bool DrawnKeyboard::stackRing(int keyIndex, bool ringed)
{
    const auto found = std::find(m_ringOrder.begin(), m_ringOrder.end(), keyIndex);
    const bool had = found != m_ringOrder.end();
    if (ringed && had && found + 1 == m_ringOrder.end())
        return false;
    if (had)
        m_ringOrder.erase(found);
    if (ringed)
        m_ringOrder.push_back(keyIndex);
    return ringed && had;
}

// Does nothing when the state is unchanged. Otherwise it repaints only the key's rectangle, since
// pressing does not change the ring's reach.
void DrawnKeyboard::setKeyDown(int keyIndex, bool down)
{
    if (m_looks[keyIndex].down == down)
        return;
    m_looks[keyIndex].down = down;
    update(keyRect(keyIndex));
}

// In twips mode, the size runs from the origin to the far corner of the bounds, so the keys'
// offset becomes the space around them.
QSize DrawnKeyboard::sizeHint() const
{
    const QRect bounds = keyboardTwipsBounds();
    if (!m_margin)
        return ui::twipsRect(this, 0, 0, bounds.x() + bounds.width(), bounds.y() + bounds.height())
            .size();
    // As large as at the practice window's geometry.
    const QSize keys(ui::twipsToPixels(bounds.width()), ui::twipsToPixels(bounds.height()));
    return keys + QSize(2 * *m_margin, 2 * *m_margin);
}

// Fitted keys may shrink to half the hint. For example, a hint of 700x250 with margin 8 gives keys
// of 684x234, halved to 342x117, so the minimum is 358x133. Twips geometry cannot shrink, so its
// minimum is the hint.
QSize DrawnKeyboard::minimumSizeHint() const
{
    if (!m_margin)
        return sizeHint();
    const QSize margins(2 * *m_margin, 2 * *m_margin);
    return (sizeHint() - margins) / 2 + margins;
}

// The cached placement is recomputed only when the widget's size differs from the size it was made
// for. keysArea is set only in fitted mode.
const DrawnKeyboard::Placement& DrawnKeyboard::placed() const
{
    if (m_placement.size == size())
        return m_placement;
    m_placement.size = size();
    if (!m_margin) {
        // The twips geometry follows the screen's DPI and the window's design scale, not the
        // widget's size.
        for (int i = 0; i < KeyCount; ++i) {
            const QRect twips = keyTwipsRect(i);
            m_placement.keys[i]
                = ui::twipsRect(this, twips.x(), twips.y(), twips.width(), twips.height());
        }
        return m_placement;
    }
    const int margin = *m_margin;
    // The keys' area fitted inside the widget less the margin on each side.
    m_placement.keysArea
        = scaledKeysArea(QRectF(rect()).adjusted(margin, margin, -margin, -margin));
    for (int i = 0; i < KeyCount; ++i)
        m_placement.keys[i] = scaledKeyRect(m_placement.keysArea, i).toRect();
    return m_placement;
}

// Drawn at the size of their rectangles, Shift and Enter included: nothing is stretched.
const QPixmap& DrawnKeyboard::picture(int keyIndex) const
{
    // Each key keeps an up, a down and one tinted picture. A picture is redrawn when it is empty
    // or when its pixel ratio or size no longer matches. A down key shows the plain down picture
    // even if tinted. The tinted picture is also redrawn when the tint changes.
    const KeyLook& look = m_looks[keyIndex];
    Pictures& kept = m_pictures[keyIndex];
    const QSize size = keyRect(keyIndex).size();
    const qreal ratio = devicePixelRatioF();
    const auto fits = [&](const QPixmap& picture) {
        return !picture.isNull() && picture.devicePixelRatio() == ratio
            && picture.deviceIndependentSize().toSize() == size;
    };
    if (look.down || !look.tint.isValid()) {
        QPixmap& plain = look.down ? kept.down : kept.up;
        if (!fits(plain))
            plain = drawKeyPicture(keyIndex, size, look.down, ratio);
        return plain;
    }
    if (!fits(kept.tinted) || kept.tint != look.tint) {
        kept.tinted = drawTintedKeyPicture(keyIndex, size, look.tint, ratio);
        kept.tint = look.tint;
    }
    return kept.tinted;
}

// A square centred on the key, its side the key's shorter side grown by RingGrowth. For example, a
// 60x50 key gives a side of about 52.9.
QRectF DrawnKeyboard::ringBounds(int keyIndex) const
{
    const QRectF key = keyRect(keyIndex);
    const qreal side = std::min(key.width(), key.height()) * RingGrowth;
    return { key.center() - QPointF(side, side) / 2, QSizeF(side, side) };
}

// Without a ring, the look changes only its key.
QRect DrawnKeyboard::lookArea(int keyIndex, const KeyLook& look) const
{
    if (!look.ring.isValid())
        return keyRect(keyIndex);
    // Antialiasing reaches a pixel past the ring's square.
    return keyRect(keyIndex) | ringBounds(keyIndex).toAlignedRect().adjusted(-1, -1, 1, 1);
}

// Layers go back, then caps in PaintOrder, then figures, then rings. Each layer is skipped where
// it misses the dirty rectangle. Each cap and its figure are drawn at the look's opacity.
void DrawnKeyboard::paintEvent(QPaintEvent* event)
{
    const QRect dirty = event->rect();
    const std::array<QRect, KeyCount>& keys = placed().keys;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintBack(painter, dirty);
    for (const int key : PaintOrder) {
        if (!keys[key].intersects(dirty))
            continue;
        painter.setOpacity(m_looks[key].opacity);
        painter.drawPixmap(keys[key].topLeft(), picture(key));
    }
    // Figures come after every cap, so a cap drawn later over a neighbour cannot hide the
    // neighbour's figure.
    for (int key = 0; key < KeyCount; ++key) {
        if (!m_looks[key].figure.isEmpty() && keys[key].intersects(dirty))
            paintFigure(painter, key);
    }
    // Over every cap: a ring reaches past its key onto the neighbours.
    painter.setOpacity(1);
    for (const int key : m_ringOrder) {
        if (ringBounds(key).intersects(dirty))
            paintRing(painter, key);
    }
}

// Twips mode fills just the dirty rectangle. Fitted mode draws the rounded back around the keys'
// area grown by the margin.
void DrawnKeyboard::paintBack(QPainter& painter, const QRect& dirty) const
{
    if (!m_margin) {
        painter.fillRect(dirty, KeyboardBack);
        return;
    }
    const int margin = *m_margin;
    painter.setPen(Qt::NoPen);
    painter.setBrush(KeyboardBack);
    painter.drawRoundedRect(
        placed().keysArea.adjusted(-margin, -margin, margin, margin), BackRadius, BackRadius);
}

// In the band above the legend, in the legend's colour.
void DrawnKeyboard::paintFigure(QPainter& painter, int keyIndex) const
{
    const KeyLook& look = m_looks[keyIndex];
    const QRectF key = keyRect(keyIndex);
    QFont font = this->font();
    // 17% of the key's height, at least 7 pixels. For example, a height of 50 gives qRound(8.5) =
    // 9.
    font.setPixelSize(std::max(7, qRound(key.height() * 0.17)));
    painter.setFont(font);
    painter.setOpacity(look.opacity);
    painter.setPen(keyLegendColour(look.down, look.tint));
    // The band runs from 7% to 31% of the key's height: for a height of 50, 3.5 to 15.5 pixels
    // below the top.
    const QRectF band(
        key.left(), key.top() + key.height() * 0.07, key.width(), key.height() * 0.24);
    painter.drawText(band, Qt::AlignCenter, look.figure);
}

void DrawnKeyboard::paintRing(QPainter& painter, int keyIndex) const
{
    const QRectF ring = ringBounds(keyIndex);
    // At least 2.5 pixels wide. For example, a 54-pixel ring is 3 wide.
    const qreal width = std::max<qreal>(2.5, ring.width() / 18);
    painter.setPen(QPen(m_looks[keyIndex].ring, width));
    painter.setBrush(Qt::NoBrush);
    // Inset by half the pen width, so the whole stroke stays inside ringBounds.
    painter.drawEllipse(ring.adjusted(width / 2, width / 2, -width / 2, -width / 2));
}

// The key on top at a point.
int DrawnKeyboard::keyAt(QPoint point) const
{
    // Searched from the last cap painted, so where caps overlap, the one on top answers; -1 off
    // every key.
    const auto found = std::find_if(PaintOrder.rbegin(), PaintOrder.rend(),
        [&](int key) { return keyRect(key).contains(point); });
    return found == PaintOrder.rend() ? -1 : *found;
}

bool DrawnKeyboard::event(QEvent* event)
{
    // The event is always consumed. The tooltip shows only for a key that has text, and it is
    // hidden otherwise.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int key = keyAt(help->pos());
        if (key >= 0 && !m_looks[key].toolTip.isEmpty())
            QToolTip::showText(help->globalPos(), m_looks[key].toolTip, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace chords
