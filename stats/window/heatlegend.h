// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace stats {

// The heat map's legend: the colour scale from good to weak with the figures at its ends, and the
// grey of a letter without enough strokes.
class HeatLegend final : public QWidget {
public:
    explicit HeatLegend(QWidget* parent = nullptr);

    void setEnds(const QString& good, const QString& weak);
    [[nodiscard]] QString goodText() const { return m_good; }
    [[nodiscard]] QString weakText() const { return m_weak; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_good;
    QString m_weak;
};

} // namespace stats
