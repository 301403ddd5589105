#pragma once

#include "record/reader.h"
#include "stats/logic/heatmap.h"

#include <QList>
#include <QWidget>

namespace stats {

class ChoiceRow;
class HeatKeyboard;
class HeatLegend;

// The heat map tab: the keyboard with each letter's key coloured by how one hand types the
// letter, with switches for the hand and the metric and the legend.
class HeatPage final : public QWidget {
public:
    explicit HeatPage(QWidget* parent = nullptr);

    void setLetters(const QList<record::LetterSummary>& letters);

    [[nodiscard]] chords::Hand hand() const;
    [[nodiscard]] HeatMetric metric() const;

private:
    void redraw();

    QList<record::LetterSummary> m_letters;
    ChoiceRow* m_hands = nullptr;
    ChoiceRow* m_metrics = nullptr;
    HeatKeyboard* m_keyboard = nullptr;
    HeatLegend* m_legend = nullptr;
};

} // namespace stats
