// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ime/logic/chordchart.h"

#include <QWidget>

namespace ime {

// The chord table as a picture: the drawn keyboard with each hand's keys in a colour of its own
// (a key types its own legend alone), and under it each hand's two-key chords with what they
// type. At any size.
class ChordChartView final : public QWidget {
public:
    explicit ChordChartView(ChordChart chart, QWidget* parent = nullptr);

private:
    ChordChart m_chart;
};

} // namespace ime
