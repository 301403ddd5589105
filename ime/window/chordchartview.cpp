// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/window/chordchartview.h"

#include "chords/keymodel.h"
#include "chords/window/keycaps.h"
#include "chords/window/keygeometry.h"
#include "ui/fonts.h"

#include <QPainter>

namespace ime {

namespace {

    constexpr int Margin = 8;
    constexpr qreal FadedKeys = 0.35;
    const QColor LeftTint(255, 214, 153);
    const QColor RightTint(166, 206, 255);

    // The keyboard takes this share of the height; the chord lists the rest.
    constexpr qreal KeyboardShare = 0.52;

    const QColor& tintOf(chords::Hand hand)
    {
        return hand == chords::Hand::Left ? LeftTint : RightTint;
    }

} // namespace

ChordChartView::ChordChartView(ChordChart chart, QWidget* parent)
    : QWidget(parent)
    , m_chart(std::move(chart))
{
    setObjectName(QStringLiteral("chordChart"));
}

QSize ChordChartView::sizeHint() const
{
    const QRect bounds = chords::keyboardTwipsBounds();
    return QSize(bounds.width() / 20 + 2 * Margin, int(bounds.height() / 20 / KeyboardShare));
}

QRectF ChordChartView::keyboardArea() const
{
    return chords::scaledKeysArea(
        QRectF(Margin, Margin, width() - 2 * Margin, height() * KeyboardShare - 2 * Margin));
}

void ChordChartView::drawPictures()
{
    const qreal ratio = devicePixelRatioF();
    for (int i = 0; i < chords::KeyCount; ++i) {
        const int key = chords::KeyCodeList[size_t(i)];
        const QSize size = chords::scaledKeyRect(keyboardArea(), i).size().toSize();
        const auto hand = m_chart.keys.find(key);
        m_pictures[size_t(i)] = hand != m_chart.keys.end()
            ? chords::drawTintedKeyPicture(i, size, tintOf(hand->second), ratio)
            : chords::drawKeyPicture(i, size, false, ratio);
    }
    m_stale = false;
}

void ChordChartView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_stale = true;
}

void ChordChartView::paintEvent(QPaintEvent*)
{
    if (m_stale || m_pictures[0].devicePixelRatio() != devicePixelRatioF())
        drawPictures();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    const QRectF keys = keyboardArea();
    painter.setPen(Qt::NoPen);
    painter.setBrush(chords::KeyboardBack);
    painter.drawRoundedRect(keys.adjusted(-Margin / 2, -Margin / 2, Margin / 2, Margin / 2), 6, 6);
    // Enter first: ] and ' lie over its corners.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < chords::KeyCount; ++i) {
            if ((i == chords::EnterKeyIndex) != (pass == 0))
                continue;
            const int key = chords::KeyCodeList[size_t(i)];
            painter.setOpacity(m_chart.keys.count(key) != 0 ? 1.0 : FadedKeys);
            painter.drawPixmap(chords::scaledKeyRect(keys, i).topLeft(), m_pictures[size_t(i)]);
        }
    }
    painter.setOpacity(1.0);
    drawChords(painter,
        QRectF(Margin, height() * KeyboardShare, width() - 2 * Margin,
            height() * (1 - KeyboardShare) - Margin));
}

// Each hand's chords in columns under a heading in the hand's colour.
void ChordChartView::drawChords(QPainter& painter, const QRectF& area) const
{
    const QStringList headings { QStringLiteral("左手并击（打右手的字母）"),
        QStringLiteral("右手并击（打左手的字母和符号）") };
    const qreal lineHeight = area.height() / 9.0;
    QFont font = ui::songti(10.5);
    font.setPixelSize(qMax(9, int(lineHeight * 0.7)));
    painter.setFont(font);
    const qreal halfWidth = area.width() / 2;
    for (chords::Hand hand : { chords::Hand::Left, chords::Hand::Right }) {
        const QList<ChartChord>& list = m_chart.chords[size_t(hand)];
        const qreal left = area.left() + (hand == chords::Hand::Left ? 0 : halfWidth);
        const QRectF heading(left, area.top(), halfWidth - Margin, lineHeight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tintOf(hand));
        painter.drawRoundedRect(heading, 4, 4);
        painter.setPen(Qt::black);
        painter.drawText(heading, Qt::AlignCenter, headings.at(int(hand)));
        const int columns = 4;
        const int rows = int((list.size() + columns - 1) / columns);
        const qreal columnWidth = (halfWidth - Margin) / columns;
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QRectF cell(left + columnWidth * qreal(i / rows),
                area.top() + lineHeight * qreal(1 + i % rows), columnWidth, lineHeight);
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                QStringLiteral("%1 %2").arg(list.at(i).keys, list.at(i).typed));
        }
    }
}

} // namespace ime
