// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shapes.h"

#include <QPainter>
#include <algorithm>

namespace ui {

// The shape only draws; with Qt::WA_TransparentForMouseEvents set, clicks reach whatever widget
// lies beneath it.
ShapeControl::ShapeControl(Kind kind, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::setFillColour(const QColor& colour)
{
    m_fill = colour;
    update();
}

void ShapeControl::setBorderColour(const QColor& colour)
{
    m_border = colour;
    update();
}

void ShapeControl::setBorderWidth(int pixels)
{
    // A negative width is clamped to 0, and paintEvent takes 0 to mean no pen at all rather than a
    // hairline.
    m_borderWidth = std::max(0, pixels);
    update();
}

void ShapeControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_borderWidth > 0)
        painter.setPen(QPen(m_border, m_borderWidth));
    else
        painter.setPen(Qt::NoPen);
    // A default-constructed m_fill is invalid, so a shape whose fill was never set is drawn as an
    // outline only.
    painter.setBrush(m_fill.isValid() ? QBrush(m_fill) : Qt::NoBrush);

    // Keep the whole border inside the control.
    const qreal inset = m_borderWidth / 2.0;
    // The pen straddles the path, so shrinking by half its width keeps the stroke inside: a width
    // of 3 on a 100-pixel-wide control puts the path from 1.5 to 98.5 and the stroke from 0 to
    // 100.
    QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    switch (m_kind) {
    case Kind::Rectangle: painter.drawRect(area); break;
    case Kind::RoundedRectangle: {
        // Corner radius is a sixth of the shorter side: a 97 by 47 area gives a radius of about
        // 7.8.
        const qreal radius = std::min(area.width(), area.height()) / 6.0;
        painter.drawRoundedRect(area, radius, radius);
        break;
    }
    case Kind::Circle: {
        const qreal diameter = std::min(area.width(), area.height());
        QRectF circle(0, 0, diameter, diameter);
        circle.moveCenter(area.center());
        painter.drawEllipse(circle);
        break;
    }
    }
}

LineControl::LineControl(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::setLine(QPoint from, QPoint to)
{
    m_from = from;
    m_to = to;
    // The widget's geometry depends on both end points and the width, so this and setLineWidth
    // both refit it.
    fitGeometry();
}

void LineControl::setColour(const QColor& colour)
{
    m_colour = colour;
    update();
}

void LineControl::setLineWidth(int pixels)
{
    // Clamped to at least 1, so the line is always drawn and the margin in fitGeometry is never 0.
    m_width = std::max(1, pixels);
    fitGeometry();
}

void LineControl::fitGeometry()
{
    // Half the width rounded up, so the stroke on either side of the points stays inside the
    // widget: width 3 gives a margin of 2 around the points' bounding box.
    const int margin = (m_width + 1) / 2;
    setGeometry(QRect(m_from, m_to).normalized().adjusted(-margin, -margin, margin, margin));
    update();
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(m_colour, m_width, Qt::SolidLine, Qt::FlatCap));
    // The points are in the parent's coordinates; subtracting the widget's position turns them
    // into its own.
    painter.drawLine(m_from - pos(), m_to - pos());
}

ImageControl::ImageControl(QWidget* parent)
    : QWidget(parent)
{
}

void ImageControl::setPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    update();
}

void ImageControl::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void ImageControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Stretched, the picture is scaled to the whole control; otherwise it keeps its size and
    // whatever exceeds the control is clipped.
    if (m_stretch)
        painter.drawPixmap(rect(), m_pixmap);
    else
        painter.drawPixmap(0, 0, m_pixmap);
}

} // namespace ui
