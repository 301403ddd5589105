// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/window/keycaps.h"

#include "chords/keymodel.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace chords {

namespace {

    // What a cap says: a letter, a word, or the shifted character above the plain one.
    struct Legend {
        const char16_t* upper = u"";
        const char16_t* lower = u"";
    };

    // By key index, as in KeyCodeList.
    const std::array<Legend, KeyCount> Legends { {
        { u"~", u"`" },
        { u"!", u"1" },
        { u"@", u"2" },
        { u"#", u"3" },
        { u"$", u"4" },
        { u"%", u"5" },
        { u"^", u"6" },
        { u"&", u"7" },
        { u"*", u"8" },
        { u"(", u"9" },
        { u")", u"0" },
        { u"_", u"-" },
        { u"+", u"=" },
        { u"|", u"\\" },
        { u"", u"" },
        { u"Tab" },
        { u"Q" },
        { u"W" },
        { u"E" },
        { u"R" },
        { u"T" },
        { u"Y" },
        { u"U" },
        { u"I" },
        { u"O" },
        { u"P" },
        { u"{", u"[" },
        { u"}", u"]" },
        { u"Caps Lock" },
        { u"A" },
        { u"S" },
        { u"D" },
        { u"F" },
        { u"G" },
        { u"H" },
        { u"J" },
        { u"K" },
        { u"L" },
        { u":", u";" },
        { u"\"", u"'" },
        { u"Shift" },
        { u"Z" },
        { u"X" },
        { u"C" },
        { u"V" },
        { u"B" },
        { u"N" },
        { u"M" },
        { u"<", u"," },
        { u">", u"." },
        { u"?", u"/" },
        { u"Shift" },
        { u"Enter" },
    } };

    constexpr int Backspace = 14;
    constexpr int HomeKeys[] = { 32, 35 }; // F and J carry a bump for the forefingers

    struct Palette {
        QColor skirt; // the sides of the cap, seen below its face
        QColor edge;
        QColor faceTop;
        QColor faceBottom;
        QColor legend;
    };
    const Palette Up { QColor(190, 195, 199), QColor(120, 128, 134), QColor(252, 252, 252),
        QColor(226, 229, 231), QColor(40, 44, 48) };
    const Palette Down { QColor(22, 28, 34), QColor(14, 18, 22), QColor(72, 84, 96),
        QColor(46, 56, 66), QColor(245, 247, 248) };

    // Key pictures overlap their neighbours by a few pixels; the cap keeps clear of the overlap.
    constexpr qreal SideMargin = 4;
    constexpr qreal TopMargin = 2;
    constexpr qreal BottomMargin = 3;
    constexpr qreal Radius = 6;

    // The outline of a cap inside a picture of `size`.
    QPainterPath capOutline(int keyIndex, QSizeF size)
    {
        QPainterPath path;
        const QRectF cap(SideMargin, TopMargin, size.width() - 2 * SideMargin,
            size.height() - TopMargin - BottomMargin);
        if (keyIndex != EnterKeyIndex) {
            path.addRoundedRect(cap, Radius, Radius);
            return path;
        }
        // Enter spans two rows and leaves room for the keys left of it: ] in its upper row,
        // ' in its lower one. Their right edges lie 795 and 75 twips right of its left edge,
        // and its lower row starts 1080 twips below its top, in a picture 2385 twips wide.
        const qreal scale = size.width() / 2385.0;
        const qreal upperLeft = 795 * scale;
        const qreal lowerLeft = 75 * scale + SideMargin;
        const qreal lowerTop = 1080 * scale + TopMargin;
        QPolygonF outline;
        outline << QPointF(upperLeft, cap.top()) << cap.topRight() << cap.bottomRight()
                << QPointF(lowerLeft, cap.bottom()) << QPointF(lowerLeft, lowerTop)
                << QPointF(upperLeft, lowerTop);
        // Round every corner by walking the outline with arcs.
        const int corners = int(outline.size());
        for (int i = 0; i < corners; ++i) {
            const QPointF previous = outline[(i + corners - 1) % corners];
            const QPointF corner = outline[i];
            const QPointF next = outline[(i + 1) % corners];
            const QPointF in
                = corner + (previous - corner) * (Radius / QLineF(corner, previous).length());
            const QPointF out = corner + (next - corner) * (Radius / QLineF(corner, next).length());
            if (i == 0)
                path.moveTo(in);
            else
                path.lineTo(in);
            path.quadTo(corner, out);
        }
        path.closeSubpath();
        return path;
    }

    // Where the legend goes: the face of the cap, for Enter the part that spans both rows.
    QRectF legendArea(int keyIndex, const QRectF& face, QSizeF pictureSize)
    {
        if (keyIndex != EnterKeyIndex)
            return face;
        const qreal upperLeft = 795 * pictureSize.width() / 2385.0;
        return QRectF(QPointF(upperLeft, face.top()), face.bottomRight());
    }

    QFont legendFont(qreal pixels, bool bold)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(std::max(1, qRound(pixels)));
        font.setBold(bold);
        return font;
    }

    void drawBackspaceArrow(QPainter& painter, const QRectF& area, const QColor& colour)
    {
        const qreal length = area.width() * 0.46;
        const qreal head = length * 0.32;
        const QPointF tip(area.center().x() - length / 2, area.center().y());
        const QPointF tail(area.center().x() + length / 2, area.center().y());
        painter.setPen(QPen(colour, std::max<qreal>(2, area.height() / 22), Qt::SolidLine,
            Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(tip, tail);
        painter.drawPolyline(
            QPolygonF { tip + QPointF(head, -head), tip, tip + QPointF(head, head) });
    }

    void drawLegend(QPainter& painter, int keyIndex, const QRectF& face, QSizeF pictureSize,
        const QColor& colour)
    {
        const Legend& legend = Legends[keyIndex];
        const QRectF area = legendArea(keyIndex, face, pictureSize);
        const qreal unit
            = std::min(face.height(), 64.0); // legends keep the size of an ordinary key
        painter.setPen(colour);
        if (keyIndex == Backspace) {
            drawBackspaceArrow(painter, area, colour);
            return;
        }
        const QString upper = QString::fromUtf16(legend.upper);
        const QString lower = QString::fromUtf16(legend.lower);
        if (!lower.isEmpty()) {
            painter.setFont(legendFont(unit * 0.28, false));
            const QRectF top(
                area.left(), area.top() + area.height() * 0.08, area.width(), area.height() * 0.42);
            const QRectF bottom(
                area.left(), area.top() + area.height() * 0.5, area.width(), area.height() * 0.42);
            painter.drawText(top, Qt::AlignCenter, upper);
            painter.drawText(bottom, Qt::AlignCenter, lower);
            return;
        }
        const bool letter = upper.size() == 1;
        painter.setFont(legendFont(letter ? unit * 0.42 : unit * 0.21, letter));
        painter.drawText(area, Qt::AlignCenter, upper);
        if (letter
            && std::find(std::begin(HomeKeys), std::end(HomeKeys), keyIndex)
                != std::end(HomeKeys)) {
            const qreal width = area.width() * 0.22;
            const QPointF centre(area.center().x(), area.bottom() - area.height() * 0.16);
            painter.setPen(
                QPen(colour, std::max<qreal>(1.5, unit / 32), Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(centre - QPointF(width / 2, 0), centre + QPointF(width / 2, 0));
        }
    }

    // One cap of the icon: a rounded square with its letter, shaded like the key pictures.
    void drawIconCap(QPainter& painter, const QRectF& cap, const Palette& colours, QChar letter)
    {
        const qreal radius = cap.width() * 0.16;
        painter.setPen(QPen(colours.edge, std::max<qreal>(1, cap.width() / 24)));
        painter.setBrush(colours.skirt);
        painter.drawRoundedRect(cap, radius, radius);
        const QRectF face = cap.adjusted(
            cap.width() * 0.08, cap.height() * 0.06, -cap.width() * 0.08, -cap.height() * 0.14);
        QLinearGradient shading(face.topLeft(), face.bottomLeft());
        shading.setColorAt(0, colours.faceTop);
        shading.setColorAt(1, colours.faceBottom);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shading);
        painter.drawRoundedRect(face, radius * 0.8, radius * 0.8);
        // Too small to read below this; the caps alone say it.
        if (cap.width() < 14)
            return;
        painter.setPen(colours.legend);
        painter.setFont(legendFont(face.height() * 0.62, true));
        painter.drawText(face, Qt::AlignCenter, QString(letter));
    }

    // A picture of key `keyIndex` in `colours`, its face lowered as when pressed where `down`.
    QPixmap drawCap(
        int keyIndex, QSize size, const Palette& colours, bool down, qreal devicePixelRatio)
    {
        QPixmap picture(size * devicePixelRatio);
        picture.setDevicePixelRatio(devicePixelRatio);
        picture.fill(Qt::transparent);
        if (keyIndex < 0 || keyIndex >= KeyCount || size.isEmpty())
            return picture;

        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);

        const QPainterPath outline = capOutline(keyIndex, QSizeF(size));
        painter.setPen(QPen(colours.edge, 1));
        painter.setBrush(colours.skirt);
        painter.drawPath(outline);

        // The face sits on the skirt, lower when the key is pressed.
        const QRectF bounds = outline.boundingRect();
        const qreal sides = 2.5;
        const qreal top = down ? 2.5 : 1.5;
        const qreal bottom = down ? 2.5 : 5.0;
        const qreal sx = (bounds.width() - 2 * sides) / bounds.width();
        const qreal sy = (bounds.height() - top - bottom) / bounds.height();
        QTransform toFace;
        toFace.translate(bounds.left() + sides, bounds.top() + top);
        toFace.scale(sx, sy);
        toFace.translate(-bounds.left(), -bounds.top());
        const QPainterPath face = toFace.map(outline);
        QLinearGradient shading(face.boundingRect().topLeft(), face.boundingRect().bottomLeft());
        shading.setColorAt(0, colours.faceTop);
        shading.setColorAt(1, colours.faceBottom);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shading);
        painter.drawPath(face);

        drawLegend(painter, keyIndex, face.boundingRect(), QSizeF(size), colours.legend);
        return picture;
    }

    // A cap in the tint: the shading and sides of the up cap, a legend that reads on it.
    Palette tintedPalette(const QColor& tint)
    {
        return { tint.darker(125), tint.darker(170), tint.lighter(112), tint, legendColour(tint) };
    }

} // namespace

QColor legendColour(const QColor& face)
{
    return qGray(face.rgb()) < 140 ? Down.legend : Up.legend;
}

QColor keyLegendColour(bool down, const QColor& tint)
{
    if (down)
        return Down.legend;
    return tint.isValid() ? legendColour(tint) : Up.legend;
}

QPixmap drawKeyPicture(int keyIndex, QSize size, bool down, qreal devicePixelRatio)
{
    return drawCap(keyIndex, size, down ? Down : Up, down, devicePixelRatio);
}

QPixmap drawTintedKeyPicture(int keyIndex, QSize size, const QColor& tint, qreal devicePixelRatio)
{
    return drawCap(keyIndex, size, tintedPalette(tint), false, devicePixelRatio);
}

void paintWindowIcon(QPainter& painter, qreal side)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal cap = side * 0.64;
    const qreal inset = side * 0.03;
    drawIconCap(painter, QRectF(inset, inset, cap, cap), Up, u'W');
    drawIconCap(painter, QRectF(side - cap - inset, side - cap - inset, cap, cap), Down, u'E');
}

QIcon drawWindowIcon()
{
    QIcon icon;
    for (int side : { 16, 24, 32, 48, 64, 128, 256 }) {
        QPixmap picture(side, side);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paintWindowIcon(painter, side);
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

} // namespace chords
