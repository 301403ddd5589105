// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ime/logic/chordchart.h"

#include <QPixmap>
#include <QWidget>

#include <array>

class QPainter;

namespace ime {

// The chord table as a picture: the drawn keyboard with each hand's keys in a colour of its own
// (a key types its own legend alone), and under it each hand's two-key chords with what they
// type. Drawn with chords/window's key pictures, at any size.
class ChordChartView final : public QWidget {
public:
    explicit ChordChartView(ChordChart chart, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] QRectF keyboardArea() const;
    void drawPictures();
    void drawChords(QPainter& painter, const QRectF& area) const;

    ChordChart m_chart;
    std::array<QPixmap, 53> m_pictures;
    bool m_stale = true;
};

} // namespace ime
