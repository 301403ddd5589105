// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/window/captionlabel.h"

#include "ui/accessibility.h"

#include <QFontMetricsF>
#include <QPainter>

namespace keypractice {

CaptionLabel::CaptionLabel(QWidget* parent, Qt::Alignment alignment)
    : QFrame(parent)
    , m_alignment(alignment)
{
    // Writing to a screen reader, not an unnamed frame.
    ui::setAccessibleRole(this, QAccessible::StaticText);
}

void CaptionLabel::setSpokenName(const QString& name)
{
    // The name reaches the screen reader at once, not only at the next change of text.
    m_spokenName = name;
    tellScreenReader();
}

void CaptionLabel::tellScreenReader()
{
    const QString shown = text().simplified();
    // Whitespace is collapsed first. A spoken name "字母" with the text "k" gives "字母: k", and with
    // no text gives just "字母".
    const QString name
        = shown.isEmpty() ? m_spokenName : m_spokenName + QStringLiteral(": ") + shown;
    // Setting the name tells a screen reader that it changed (QAccessible::NameChanged).
    setAccessibleName(name);
}

void CaptionLabel::setCaption(const QString& text, const QColor& colour)
{
    const bool textChanged = text != m_text;
    // Together with the early return in showChange, a call with the same text and colour neither
    // repaints nor announces anything again.
    if (textChanged)
        m_text = text;
    showChange(textChanged, colour);
}

void CaptionLabel::showChange(bool textChanged, const QColor& colour)
{
    if (!textChanged && colour == m_colour)
        return;
    if (textChanged)
        tellScreenReader();
    m_colour = colour;
    update(contentsRect());
}

void CaptionLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    drawLine(painter, text(), contentsRect());
}

void CaptionLabel::drawLine(QPainter& painter, const QString& line, const QRect& box)
{
    const QFontMetricsF metrics(painter.font());
    // The sample letters are measured only when the font differs from the one last measured;
    // otherwise the cached extent is used.
    if (painter.font() != m_measuredFont) {
        const QRectF letters = metrics.tightBoundingRect(QStringLiteral("AbdfhklgjpqyM"));
        m_lettersTop = letters.top();
        m_lettersBottom = letters.bottom();
        m_measuredFont = painter.font();
    }
    const qreal width = metrics.horizontalAdvance(line);
    qreal left = box.left();
    if (m_alignment & Qt::AlignHCenter)
        left += (box.width() - width) / 2;
    else if (m_alignment & Qt::AlignRight)
        left += box.width() - width;
    // The letters' top lies above the baseline (negative) and their bottom below it. For a box at
    // 0 and 30 high, top −10 and bottom 4: the baseline is (30 − (−6)) / 2 = 18, so the letters
    // span 8 to 22, centred on 15.
    const qreal baseline = box.top() + (box.height() - (m_lettersBottom + m_lettersTop)) / 2;
    painter.setPen(m_colour);
    painter.drawText(QPointF(left, baseline), line);
}

} // namespace keypractice
