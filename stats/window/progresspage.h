#pragma once

#include "record/reader.h"
#include "stats/logic/dayseries.h"

#include <QWidget>

class QLabel;

namespace stats {

class ChoiceRow;
class DayChart;

// The progress tab: the span (7, 30 or 365 days), a line that sums it up, and the charts of
// speed, accuracy and practice time a day.
class ProgressPage final : public QWidget {
    Q_OBJECT
public:
    explicit ProgressPage(QWidget* parent = nullptr);

    [[nodiscard]] Span span() const;
    // The summaries of the span's days that ends today, in a window.
    void showDays(const QList<record::DaySummary>& summaries, QDate today, record::Window window);

signals:
    void spanChanged();

private:
    ChoiceRow* m_spans = nullptr;
    QLabel* m_totals = nullptr;
    DayChart* m_speed = nullptr;
    DayChart* m_accuracy = nullptr;
    DayChart* m_minutes = nullptr;
};

} // namespace stats
