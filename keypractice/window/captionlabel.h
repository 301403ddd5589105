// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QString>

namespace keypractice {

// The item caption lblAlph: centred text whose colour changes with nearly every stroke. It draws
// the text itself, so that a new colour costs a repaint and not a palette change.
class CaptionLabel : public QFrame {
public:
    explicit CaptionLabel(QWidget* parent = nullptr, Qt::Alignment alignment = Qt::AlignCenter);

    void setCaption(const QString& text, const QColor& colour);
    // What a screen reader calls it: its accessible name is this name and the text shown, told
    // again whenever the text changes, so that the reader announces each new item.
    void setSpokenName(const QString& name);
    // The text drawn.
    [[nodiscard]] virtual QString text() const { return m_text; }
    [[nodiscard]] QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Takes `colour`, and repaints when it or, as `textChanged` says, the text changed.
    void showChange(bool textChanged, const QColor& colour);
    // Draws `text` on one line in the label's font and colour, placed in `box` as the alignment
    // says across, and upright so that letters from the tops of the tall ones (l, d) to the
    // bottoms of those that reach below the line (j, g, p, q, y) stand in the middle of its
    // height. The font's own line is taller than the letters, and centred it cut them off.
    void drawLine(QPainter& painter, const QString& text, const QRect& box);

private:
    void tellScreenReader();

    QString m_text;
    QColor m_colour;
    QString m_spokenName;
    Qt::Alignment m_alignment;
    // The letters' extent above and below the line in the font last drawn with.
    QFont m_measuredFont;
    qreal m_lettersTop = 0;
    qreal m_lettersBottom = 0;
};

} // namespace keypractice
