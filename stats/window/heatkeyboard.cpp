#include "stats/window/heatkeyboard.h"

#include "chords/window/keycaps.h"
#include "chords/window/keygeometry.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>

namespace stats {

namespace {

    // The key index of each letter's key, a first.
    const std::array<int, HeatKeyboard::Letters> LetterKeys = [] {
        std::array<int, HeatKeyboard::Letters> keys {};
        for (int letter = 0; letter < HeatKeyboard::Letters; ++letter) {
            const auto* code
                = std::find(chords::KeyCodeList.begin(), chords::KeyCodeList.end(), 'A' + letter);
            keys[letter] = int(code - chords::KeyCodeList.begin());
        }
        return keys;
    }();

    int letterOfKey(int keyIndex)
    {
        const auto* found = std::find(LetterKeys.begin(), LetterKeys.end(), keyIndex);
        return found == LetterKeys.end() ? -1 : int(found - LetterKeys.begin());
    }

    constexpr int Margin = 8; // pixels around the keyboard
    constexpr qreal FadedKeys = 0.45; // the opacity of the keys that are no letters

} // namespace

HeatKeyboard::HeatKeyboard(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("heatKeyboard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    for (LetterKey& key : m_letters)
        key.colour = Qt::lightGray;
}

void HeatKeyboard::setLetters(const std::array<LetterKey, Letters>& letters)
{
    m_letters = letters;
    m_stale = true;
    update();
}

QColor HeatKeyboard::keyColour(QChar letter) const
{
    const int index = letter.unicode() - u'a';
    return index >= 0 && index < Letters ? m_letters[index].colour : QColor();
}

QRectF HeatKeyboard::letterKeyRect(QChar letter) const
{
    const int index = letter.unicode() - u'a';
    return index >= 0 && index < Letters ? keyRect(LetterKeys[index]) : QRectF();
}

QSize HeatKeyboard::sizeHint() const
{
    // A key about 46 pixels wide, as in the key practice window at 96 dots an inch.
    const QRect bounds = chords::keyboardTwipsBounds();
    return QSize(bounds.width() / 15, bounds.height() / 15) + QSize(2 * Margin, 2 * Margin);
}

QSize HeatKeyboard::minimumSizeHint() const
{
    const QRect bounds = chords::keyboardTwipsBounds();
    return QSize(bounds.width() / 30, bounds.height() / 30) + QSize(2 * Margin, 2 * Margin);
}

QRectF HeatKeyboard::keysArea() const
{
    return chords::scaledKeysArea(QRectF(rect()).adjusted(Margin, Margin, -Margin, -Margin));
}

QRectF HeatKeyboard::keyRect(int keyIndex) const
{
    return chords::scaledKeyRect(keysArea(), keyIndex);
}

void HeatKeyboard::drawPictures()
{
    const qreal ratio = devicePixelRatioF();
    for (int i = 0; i < chords::KeyCount; ++i) {
        const QSize size = keyRect(i).size().toSize();
        const int letter = letterOfKey(i);
        m_pictures[i] = letter < 0
            ? chords::drawKeyPicture(i, size, false, ratio)
            : chords::drawTintedKeyPicture(i, size, m_letters[letter].colour, ratio);
    }
    m_stale = false;
}

void HeatKeyboard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_stale = true;
}

void HeatKeyboard::paintEvent(QPaintEvent*)
{
    if (m_stale || m_pictures[0].devicePixelRatio() != devicePixelRatioF())
        drawPictures();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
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
        const bool letter = letterOfKey(key) >= 0;
        painter.setOpacity(letter ? 1.0 : FadedKeys);
        painter.drawPixmap(keyRect(key).topLeft(), m_pictures[key]);
    }
    painter.setOpacity(1.0);

    // Each letter's figure in the band above its legend.
    for (int letter = 0; letter < Letters; ++letter) {
        const QString& figure = m_letters[letter].figure;
        if (figure.isEmpty())
            continue;
        const QRectF key = keyRect(LetterKeys[letter]);
        QFont font = this->font();
        font.setPixelSize(std::max(7, qRound(key.height() * 0.17)));
        painter.setFont(font);
        painter.setPen(chords::legendColour(m_letters[letter].colour));
        const QRectF band(
            key.left(), key.top() + key.height() * 0.07, key.width(), key.height() * 0.24);
        painter.drawText(band, Qt::AlignCenter, figure);
    }
}

int HeatKeyboard::letterAt(QPointF point) const
{
    for (int letter = 0; letter < Letters; ++letter) {
        if (keyRect(LetterKeys[letter]).contains(point))
            return letter;
    }
    return -1;
}

bool HeatKeyboard::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int letter = letterAt(help->pos());
        if (letter >= 0 && !m_letters[letter].tip.isEmpty())
            QToolTip::showText(help->globalPos(), m_letters[letter].tip, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace stats
