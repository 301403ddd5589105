// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace ui {

// A drawn shape: rectangle, rounded rectangle or circle (centred, as wide as the shorter side),
// with an optional fill and a border. Mouse events pass through to the control beneath.
class ShapeControl final : public QWidget {
public:
    enum class Kind { Rectangle, RoundedRectangle, Circle };

    explicit ShapeControl(Kind kind, QWidget* parent = nullptr);

    void setFillColour(const QColor& colour); // an invalid colour leaves the shape unfilled
    void setBorderColour(const QColor& colour);
    void setBorderWidth(int pixels);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] QColor fillColour() const { return m_fill; }
    [[nodiscard]] QColor borderColour() const { return m_border; }
    [[nodiscard]] int borderWidth() const { return m_borderWidth; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
    QColor m_fill;
    QColor m_border = Qt::black;
    int m_borderWidth = 1;
};

// A straight line between two points of its parent, with a colour and a width in pixels.
class LineControl final : public QWidget {
public:
    explicit LineControl(QWidget* parent = nullptr);

    void setLine(QPoint from, QPoint to);
    void setColour(const QColor& colour);
    void setLineWidth(int pixels);

    [[nodiscard]] QPoint from() const { return m_from; }
    [[nodiscard]] QPoint to() const { return m_to; }
    [[nodiscard]] QColor colour() const { return m_colour; }
    [[nodiscard]] int lineWidth() const { return m_width; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitGeometry();
    QPoint m_from;
    QPoint m_to;
    QColor m_colour = Qt::black;
    int m_width = 1;
};

// A picture, drawn at its own size from the top-left corner or stretched over the control.
class ImageControl final : public QWidget {
public:
    explicit ImageControl(QWidget* parent = nullptr);

    void setPixmap(const QPixmap& pixmap);
    [[nodiscard]] const QPixmap& pixmap() const { return m_pixmap; }
    void setStretch(bool stretch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
    bool m_stretch = false;
};

} // namespace ui
