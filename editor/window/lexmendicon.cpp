// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/lexmendicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace editor {

namespace {

    // The drawing is laid out in 32-unit coordinates, and paintLexmendIcon scales by side / Size,
    // so a side of 64 doubles every coordinate and a side of 16 halves them.
    constexpr int Size = 32;

    void drawSheet(QPainter& painter)
    {
        painter.setPen(QPen(QColor(40, 70, 140), 1.5));
        painter.setBrush(QColor(250, 250, 245));
        painter.drawRoundedRect(QRectF(4.5, 2.5, 20, 27), 2, 2);
        // The entries: a code and its text on each line.
        for (int line = 0; line < 5; ++line) {
            // The five entry lines sit at y 8, 12, 16, 20 and 24; each has a blue code stroke from
            // x 8 to 13, then a grey text stroke from x 15 to 21. The flat caps keep each stroke's
            // ends at exactly those x values.
            const qreal y = 8 + line * 4;
            painter.setPen(QPen(QColor(40, 70, 140), 2, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(8, y), QPointF(13, y));
            painter.setPen(QPen(QColor(150, 150, 150), 2, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(15, y), QPointF(21, y));
        }
    }

    void drawPencil(QPainter& painter)
    {
        // The translate and rotate stay on the painter, so the pencil is drawn after the sheet.
        // The body runs from -10 to 4 on the pencil's own axis, the end cap from -13 to -10, and
        // the tip from 4 to 9.
        painter.translate(22, 20);
        painter.rotate(45);
        painter.setPen(QPen(QColor(90, 50, 10), 1));
        painter.setBrush(QColor(240, 170, 40));
        painter.drawRect(QRectF(-2.5, -10, 5, 14));
        painter.setBrush(QColor(230, 120, 120));
        painter.drawRect(QRectF(-2.5, -13, 5, 3));
        QPainterPath tip;
        tip.moveTo(-2.5, 4);
        tip.lineTo(2.5, 4);
        tip.lineTo(0, 9);
        tip.closeSubpath();
        painter.setBrush(QColor(245, 220, 180));
        painter.drawPath(tip);
    }

} // namespace

void paintLexmendIcon(QPainter& painter, qreal side)
{
    // Saving and restoring the painter hands it back to the caller unchanged: the scale, the
    // antialiasing hint, the pens and brushes, and the pencil's translate and rotate.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / Size, side / Size);
    drawSheet(painter);
    drawPencil(painter);
    painter.restore();
}

QPixmap lexmendIconPicture(int side)
{
    QPixmap picture(side, side);
    // A new QPixmap's contents are undefined, so it is cleared first; the corners outside the
    // sheet and pencil then stay see-through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paintLexmendIcon(painter, side);
    painter.end();
    return picture;
}

QIcon lexmendIcon()
{
    QIcon icon;
    // Each size is painted at its own side rather than scaled from one bitmap.
    for (int side : { 16, 24, 32, 48, 64, 128, 256 })
        icon.addPixmap(lexmendIconPicture(side));
    return icon;
}

} // namespace editor
