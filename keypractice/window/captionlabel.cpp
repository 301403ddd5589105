#include "keypractice/window/captionlabel.h"

#include <QPainter>

namespace keypractice {

CaptionLabel::CaptionLabel(QWidget* parent, Qt::Alignment alignment)
    : QFrame(parent)
    , m_alignment(alignment)
{
}

void CaptionLabel::setCaption(const QString& text, const QColor& colour)
{
    const bool textChanged = text != m_text;
    if (textChanged)
        m_text = text;
    showChange(textChanged, colour);
}

void CaptionLabel::showChange(bool textChanged, const QColor& colour)
{
    if (!textChanged && colour == m_colour)
        return;
    m_colour = colour;
    update(contentsRect());
}

void CaptionLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(m_colour);
    painter.drawText(contentsRect(), int(m_alignment), text());
}

} // namespace keypractice
