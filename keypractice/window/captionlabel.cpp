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
    if (text == m_text && colour == m_colour)
        return;
    m_text = text;
    m_colour = colour;
    update(contentsRect());
}

void CaptionLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(m_colour);
    painter.drawText(contentsRect(), int(m_alignment), m_text);
}

} // namespace keypractice
