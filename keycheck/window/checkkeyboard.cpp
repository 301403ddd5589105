#include "keycheck/window/checkkeyboard.h"

#include "chords/chordlist.h"
#include "chords/window/keycaps.h"
#include "chords/window/keygeometry.h"

#include <QPainter>

#include <algorithm>

namespace keycheck {

namespace {

    constexpr int Margin = 10; // pixels around the keyboard
    // The cap of a key to hold, and the rings of the practice keyboard's ShpPos.
    const QColor HoldTint(255, 236, 140);
    const QColor LeftRing(255, 0, 0);
    const QColor RightRing(0, 0, 255);
    // A ring is a little larger than its key: 1095 twips round a key of 1035.
    constexpr qreal RingGrowth = 1095.0 / 1035.0;

    const chords::HandMap Hands = chords::buildHandMap();

    // The drawn key of a virtual-key code, -1 for none.
    int keyIndexOf(int code)
    {
        const auto* found = std::find(chords::KeyCodeList.begin(), chords::KeyCodeList.end(), code);
        return found == chords::KeyCodeList.end() ? -1 : int(found - chords::KeyCodeList.begin());
    }

} // namespace

CheckKeyboard::CheckKeyboard(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("checkKeyboard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CheckKeyboard::showKeys(const chords::KeyList& toHold, const QSet<int>& held)
{
    if (toHold == m_toHold && held == m_held)
        return;
    m_toHold = toHold;
    m_held = held;
    update();
}

bool CheckKeyboard::ringed(int virtualKey) const
{
    return keyIndexOf(virtualKey) >= 0 && m_toHold.contains(quint8(virtualKey));
}

bool CheckKeyboard::shownDown(int virtualKey) const
{
    return keyIndexOf(virtualKey) >= 0 && m_held.contains(virtualKey);
}

QRectF CheckKeyboard::keyRectOf(int virtualKey) const
{
    const int index = keyIndexOf(virtualKey);
    return index < 0 ? QRectF() : keyRect(index);
}

QSize CheckKeyboard::sizeHint() const
{
    // A key about 52 pixels wide.
    const QRect bounds = chords::keyboardTwipsBounds();
    return QSize(bounds.width() / 13, bounds.height() / 13) + QSize(2 * Margin, 2 * Margin);
}

QSize CheckKeyboard::minimumSizeHint() const
{
    const QRect bounds = chords::keyboardTwipsBounds();
    return QSize(bounds.width() / 28, bounds.height() / 28) + QSize(2 * Margin, 2 * Margin);
}

QRectF CheckKeyboard::keysArea() const
{
    return chords::scaledKeysArea(QRectF(rect()).adjusted(Margin, Margin, -Margin, -Margin));
}

QRectF CheckKeyboard::keyRect(int keyIndex) const
{
    return chords::scaledKeyRect(keysArea(), keyIndex);
}

void CheckKeyboard::drawPictures()
{
    const qreal ratio = devicePixelRatioF();
    for (int i = 0; i < chords::KeyCount; ++i) {
        const QSize size = keyRect(i).size().toSize();
        m_up[i] = chords::drawKeyPicture(i, size, false, ratio);
        m_down[i] = chords::drawKeyPicture(i, size, true, ratio);
        m_tinted[i] = chords::drawTintedKeyPicture(i, size, HoldTint, ratio);
    }
    m_stale = false;
}

void CheckKeyboard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_stale = true;
}

void CheckKeyboard::drawRing(QPainter& painter, int keyIndex) const
{
    const int code = chords::KeyCodeList[keyIndex];
    const QRectF key = keyRect(keyIndex);
    const qreal side = std::min(key.width(), key.height()) * RingGrowth;
    const QRectF ring(key.center() - QPointF(side, side) / 2, QSizeF(side, side));
    const qreal width = std::max<qreal>(2.5, side / 18);
    painter.setPen(
        QPen(chords::handOf(Hands, code) == chords::Hand::Left ? LeftRing : RightRing, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring.adjusted(width / 2, width / 2, -width / 2, -width / 2));
}

void CheckKeyboard::paintEvent(QPaintEvent*)
{
    if (m_stale || m_up[0].devicePixelRatio() != devicePixelRatioF())
        drawPictures();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(chords::KeyboardBack);
    painter.drawRoundedRect(keysArea().adjusted(-Margin, -Margin, Margin, Margin), 8, 8);

    // Enter first: ] and ' lie over its corners.
    std::array<int, chords::KeyCount> order {};
    order[0] = chords::EnterKeyIndex;
    for (int i = 0, next = 1; i < chords::KeyCount; ++i) {
        if (i != chords::EnterKeyIndex)
            order[next++] = i;
    }
    for (const int key : order) {
        const int code = chords::KeyCodeList[key];
        const QPixmap& picture = m_held.contains(code) ? m_down[key]
            : m_toHold.contains(quint8(code))          ? m_tinted[key]
                                                       : m_up[key];
        painter.drawPixmap(keyRect(key).topLeft(), picture);
    }
    for (const quint8 code : m_toHold) {
        if (const int key = keyIndexOf(code); key >= 0)
            drawRing(painter, key);
    }
}

} // namespace keycheck
