// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/window/chordchartview.h"

#include "chords/window/drawnkeyboard.h"
#include "ui/fonts.h"

#include <QPainter>
#include <QVBoxLayout>

namespace ime {

namespace {

    constexpr int Margin = 8;
    constexpr qreal FadedKeys = 0.35;
    const QColor LeftTint(255, 214, 153);
    const QColor RightTint(166, 206, 255);

    const QColor& tintOf(chords::Hand hand)
    {
        return hand == chords::Hand::Left ? LeftTint : RightTint;
    }

    // Each hand's chords in columns under a heading in the hand's colour.
    class ChordColumns final : public QWidget {
    public:
        ChordColumns(const ChordChart& chart, QWidget* parent)
            : QWidget(parent)
            , m_chart(chart)
        {
        }

        // Nine lines: a heading and eight rows of chords.
        [[nodiscard]] QSize sizeHint() const override { return { 0, 9 * 24 }; }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            const QRectF area = QRectF(rect()).adjusted(Margin, 0, -Margin, -Margin);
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

    private:
        const ChordChart& m_chart;
    };

} // namespace

ChordChartView::ChordChartView(ChordChart chart, QWidget* parent)
    : QWidget(parent)
    , m_chart(std::move(chart))
{
    setObjectName(QStringLiteral("chordChart"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* keyboard = new chords::DrawnKeyboard(chords::DrawnKeyboard::Fitted { Margin }, this);
    keyboard->setObjectName(QStringLiteral("chordChartKeys"));
    for (int i = 0; i < chords::KeyCount; ++i) {
        const auto hand = m_chart.keys.find(chords::KeyCodeList[size_t(i)]);
        chords::KeyLook look;
        if (hand != m_chart.keys.end())
            look.tint = tintOf(hand->second);
        else
            look.opacity = FadedKeys;
        keyboard->setKeyLook(i, look);
    }
    auto* columns = new ChordColumns(m_chart, this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, Margin, 0, 0);
    layout->setSpacing(Margin);
    layout->addWidget(keyboard, 52);
    layout->addWidget(columns, 48);
}

} // namespace ime
