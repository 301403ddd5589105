// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/window/heatlegend.h"

#include "stats/logic/heatmap.h"
#include "stats/logic/weakletters.h"
#include "ui/controls.h"

#include <QLinearGradient>
#include <QPainter>

namespace stats {

namespace {

    // The text names the same MinimumStrokes threshold that the weak-letter logic uses.
    const QString NoDataText = QStringLiteral("无数据 (少于 %1 次)").arg(MinimumStrokes);

    // In multiples of the font's height, so that the legend grows with the text.
    constexpr qreal BarWidth = 10;
    constexpr qreal Gap = 0.6;

} // namespace

HeatLegend::HeatLegend(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("heatLegend"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void HeatLegend::setEnds(const QString& good, const QString& weak)
{
    m_good = good;
    m_weak = weak;
    updateGeometry();
    update();
}

QSize HeatLegend::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    // The width is the three texts plus a bar ten lines wide, a one-line swatch and five gaps,
    // matching what paintEvent draws before its trailing gap. With a 20 px line that adds 20 × (10
    // + 1 + 3) = 280 px to the texts.
    const int width = metrics.horizontalAdvance(m_good) + metrics.horizontalAdvance(m_weak)
        + metrics.horizontalAdvance(NoDataText) + qRound(line * (BarWidth + 1 + 5 * Gap));
    return { width, qRound(line * 1.6) };
}

void HeatLegend::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const qreal line = metrics.height();
    const qreal gap = line * Gap;
    // The band is one line tall and centred vertically; the 1.6-line height from sizeHint leaves
    // room above and below it.
    const QRectF band(0, (height() - line) / 2, width(), line);
    painter.setPen(palette().color(QPalette::WindowText));

    qreal x = 0;
    // Each text is drawn at x, which then moves past the text and one gap.
    auto text = [&](const QString& words) {
        const qreal width = metrics.horizontalAdvance(words);
        painter.drawText(QRectF(x, band.top(), width, line), Qt::AlignVCenter, words);
        x += width + gap;
    };
    auto swatch = [&](qreal width, const QBrush& brush) {
        // The swatch is 0.7 of a line tall, inset 0.15 from the band's top so it sits centred on
        // the text.
        const QRectF box(x, band.top() + line * 0.15, width, line * 0.7);
        painter.save();
        painter.setPen(QPen(QColor(120, 128, 134), 1));
        painter.setBrush(brush);
        painter.drawRoundedRect(box, 3, 3);
        painter.restore();
        x += width + gap;
    };

    text(m_good);
    // The gradient is built before the swatch advances x, so it spans exactly the bar: good at the
    // left, middle at the centre, weak at the right.
    QLinearGradient scale(x, 0, x + line * BarWidth, 0);
    scale.setColorAt(0, ui::toColour(HeatGood));
    scale.setColorAt(0.5, ui::toColour(HeatMiddle));
    scale.setColorAt(1, ui::toColour(HeatWeak));
    swatch(line * BarWidth, scale);
    text(m_weak);
    // An extra gap, making two in all, separates the no-data swatch from the scale's end.
    x += gap;
    swatch(line, ui::toColour(HeatNoData));
    text(NoDataText);
}

} // namespace stats
