// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/keymodel.h"

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

namespace chords {

// The colour of a hand's keys wherever a drawn keyboard shows the two hands (the course, the chord
// chart): blue for the left, orange for the right, light enough for black writing in any palette.
[[nodiscard]] QColor handTint(Hand hand);

// How one drawn key looks.
struct KeyLook {
    bool down = false; // the pressed picture, over any tint
    QColor tint {}; // the cap in this colour while up; invalid for the plain cap
    qreal opacity = 1; // below 1 the key fades into the keyboard's back
    QColor ring {}; // a ring round the key, over the rings given before; invalid for none
    QString figure {}; // a small text above the legend
    QString toolTip {};
    friend bool operator==(const KeyLook&, const KeyLook&) = default;
};

// The key practice window's keyboard as one widget: the 53 key pictures of keycaps, each in a look
// of its own, at the geometry of keygeometry. Either at the practice window's own geometry, every
// key on its twips rectangle and the whole widget in the keyboard's colour, or scaled to fit the
// widget with a margin of that colour round the keys on a rounded back. Pictures are drawn at the
// size and pixel ratio they are shown at and kept, so a key changing its look costs a repaint of
// its own rectangle: the key path of the practice window goes through here.
class DrawnKeyboard : public QWidget {
public:
    struct Fitted {
        int margin = 0; // pixels of back round the keys
    };

    // At the practice window's twips geometry.
    explicit DrawnKeyboard(QWidget* parent = nullptr);
    // Scaled to fit.
    explicit DrawnKeyboard(Fitted fitted, QWidget* parent = nullptr);

    void setKeyLook(int keyIndex, const KeyLook& look);
    void setKeyDown(int keyIndex, bool down);
    [[nodiscard]] const KeyLook& keyLook(int keyIndex) const { return m_looks[keyIndex]; }

    // The drawn key of a virtual-key code, the left one for Shift; -1 for a key not drawn.
    [[nodiscard]] static int keyIndexOf(int virtualKey);
    // Where a key lies in the widget, in whole pixels; empty for a virtual key not drawn.
    [[nodiscard]] QRect keyRect(int keyIndex) const { return placed().keys[keyIndex]; }
    [[nodiscard]] QRect keyRectOf(int virtualKey) const;
    // Where the picture that the key shows now covers the widget.
    [[nodiscard]] QRect pictureRect(int keyIndex) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the keys lie at one size of the widget.
    struct Placement {
        QSize size { -1, -1 };
        QRectF keysArea;
        std::array<QRect, KeyCount> keys {};
    };
    // Up, down and tinted, drawn when first shown at the size and pixel ratio of the moment.
    struct Pictures {
        QPixmap up;
        QPixmap down;
        QPixmap tinted;
        QColor tint;
    };

    // Placed anew whenever the widget's size has changed, hidden or not.
    [[nodiscard]] const Placement& placed() const;
    [[nodiscard]] const QPixmap& picture(int keyIndex) const;
    [[nodiscard]] QRectF ringBounds(int keyIndex) const;
    // What a key in `look` covers: its rectangle, and its ring where it has one.
    [[nodiscard]] QRect lookArea(int keyIndex, const KeyLook& look) const;
    [[nodiscard]] int keyAt(QPoint point) const;
    void paintBack(QPainter& painter, const QRect& dirty) const;
    void paintFigure(QPainter& painter, int keyIndex) const;
    void paintRing(QPainter& painter, int keyIndex) const;
    // Puts the ring of a ringed key over the others, or takes the key's ring out; true where a
    // ring the key had comes over rings it lay under.
    bool stackRing(int keyIndex, bool ringed);

    std::optional<int> m_margin; // scaled to fit with this margin; none at twips geometry
    std::array<KeyLook, KeyCount> m_looks {};
    std::vector<int> m_ringOrder; // the ringed keys, the ring on top last
    mutable Placement m_placement;
    mutable std::array<Pictures, KeyCount> m_pictures {};
};

} // namespace chords
