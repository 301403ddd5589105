// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/window/chordchartview.h"

#include "chords/window/drawnkeyboard.h"
#include "ui/fonts.h"

#include <QPainter>
#include <QVBoxLayout>

namespace ime {

namespace {

    // The gap used around and between the chord columns, as the drawn keyboard's fitted margin,
    // and as the layout's top margin and spacing.
    constexpr int Margin = 8;
    // Opacity for each drawn key that has no hand in the chart's key map, so those keys show faint
    // beside the tinted ones.
    constexpr qreal FadedKeys = 0.35;
    // Each hand's chords fill this many columns, top to bottom and then the next column. With 10
    // chords, a hand needs (10 + 3) / 4 = 3 rows.
    constexpr int Columns = 4;

    // The heading above each half. paintEvent picks one by int(hand), so their order follows the
    // Hand values. minimumSizeHint makes room for the wider of the two.
    const QStringList& headings()
    {
        static const QStringList texts { QStringLiteral("左手并击（打右手的字母、数字）"),
            QStringLiteral("右手并击（打左手的字母、数字和符号）") };
        return texts;
    }

    // Each hand's chords in columns under a heading in the hand's colour, in a face whose l and 1
    // differ, at a size a learner reads: the window scrolls rather than shrink them.
    class ChordColumns final : public QWidget {
    public:
        // The accessible description lists every chord as "keys → typed", left hand first, so a
        // screen reader gets the same table the painting shows. The font is set here, before any
        // size hint measures with it.
        ChordColumns(const ChordChart& chart, QWidget* parent)
            : QWidget(parent)
            , m_chart(chart)
        {
            setObjectName(QStringLiteral("chordChartColumns"));
            setFont(ui::songtiNames(11));
            QStringList lines;
            for (chords::Hand hand : { chords::Hand::Left, chords::Hand::Right })
                for (const ChartChord& chord : m_chart.chords[size_t(hand)])
                    lines << chord.keys + QStringLiteral(" → ") + chord.typed;
            setAccessibleName(QStringLiteral("双打并击表"));
            setAccessibleDescription(lines.join(QStringLiteral("，")));
            // The height is fixed at the hint. Only the keyboard above, with its stretch of 1,
            // takes the rest of the window's height.
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        }

        [[nodiscard]] QSize sizeHint() const override { return minimumSizeHint(); }
        // Each half is wide enough for Columns cells of the widest "keys  typed" plus two average
        // characters between cells, or for the wider heading plus margins. For example, a widest
        // cell of 60 and a 7-pixel average character give 4 × 74 = 296, so the width is 2 × 296 +
        // 3 × 8 = 616. The height is one heading line plus the most rows either hand needs.
        [[nodiscard]] QSize minimumSizeHint() const override
        {
            const QFontMetrics metrics(font());
            int widest = 0;
            for (chords::Hand hand : { chords::Hand::Left, chords::Hand::Right })
                for (const ChartChord& chord : m_chart.chords[size_t(hand)])
                    widest = qMax(widest, metrics.horizontalAdvance(cellText(chord)));
            int headingWidth = 0;
            for (const QString& heading : headings())
                headingWidth = qMax(headingWidth, metrics.horizontalAdvance(heading));
            const int half = qMax(
                Columns * (widest + metrics.averageCharWidth() * 2), headingWidth + 2 * Margin);
            return { 2 * half + 3 * Margin, (rows() + 1) * lineHeight() + 2 * Margin };
        }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            // Margins are kept left, right and at the bottom only; the layout above already spaces
            // the top.
            const QRectF area = QRectF(rect()).adjusted(Margin, 0, -Margin, -Margin);
            const qreal line = lineHeight();
            const qreal halfWidth = area.width() / 2;
            for (chords::Hand hand : { chords::Hand::Left, chords::Hand::Right }) {
                const QList<ChartChord>& list = m_chart.chords[size_t(hand)];
                const qreal left = area.left() + (hand == chords::Hand::Left ? 0 : halfWidth);
                const QRectF heading(left, area.top(), halfWidth - Margin, line);
                painter.setPen(Qt::NoPen);
                painter.setBrush(chords::handTint(hand));
                // The heading is a rounded box in the hand's tint with black text, whatever the
                // palette. The chords below are drawn in the palette's window text colour.
                painter.drawRoundedRect(heading, 4, 4);
                painter.setPen(Qt::black);
                painter.drawText(heading, Qt::AlignCenter, headings().at(int(hand)));
                painter.setPen(palette().color(QPalette::WindowText));
                // Chord i goes to column i / handRows and to row 1 + i % handRows, because row 0
                // is the heading. With 10 chords and 3 rows, chord 7 lands in column 2, row 2. An
                // empty list gives 0 rows, and the loop then never divides by it.
                const int handRows = int((list.size() + Columns - 1) / Columns);
                const qreal columnWidth = (halfWidth - Margin) / Columns;
                QFont bold = font();
                bold.setBold(true);
                // Metrics of the regular font measure the keys and their two spaces, so the bold
                // text starts just after them.
                const QFontMetrics metrics(font());
                for (qsizetype i = 0; i < list.size(); ++i) {
                    const QRectF cell(left + columnWidth * qreal(i / handRows),
                        area.top() + line * qreal(1 + i % handRows), columnWidth, line);
                    // The keys, then what they type in bold, apart.
                    const QString keys = list.at(i).keys + QStringLiteral("  ");
                    painter.setFont(font());
                    painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, keys);
                    painter.setFont(bold);
                    painter.drawText(cell.adjusted(metrics.horizontalAdvance(keys), 0, 0, 0),
                        Qt::AlignLeft | Qt::AlignVCenter, list.at(i).typed);
                }
                // Restores the regular font for the next hand's heading.
                painter.setFont(font());
            }
        }

    private:
        // Has the same shape as a painted cell, so minimumSizeHint measures what paintEvent draws.
        // It is measured in the regular font only, though the typed part is painted bold.
        static QString cellText(const ChartChord& chord)
        {
            return QStringLiteral("%1  %2").arg(chord.keys, chord.typed);
        }
        [[nodiscard]] int lineHeight() const { return QFontMetrics(font()).height() + 6; }
        // The most rows either hand needs, so both halves share one height.
        [[nodiscard]] int rows() const
        {
            qsizetype most = 0;
            for (const QList<ChartChord>& list : m_chart.chords)
                most = qMax(most, (list.size() + Columns - 1) / Columns);
            return int(most);
        }

        // Refers to the chart given to the constructor rather than copying it. That chart has to
        // live through every paint and size query.
        const ChordChart& m_chart;
    };

} // namespace

// The chart is moved into m_chart before ChordColumns takes a reference to it. Each keyboard key,
// found by its code in KeyCodeList, is tinted in its hand's colour if the chart maps it to a hand,
// and faded otherwise.
ChordChartView::ChordChartView(ChordChart chart, QWidget* parent)
    : QWidget(parent)
    , m_chart(std::move(chart))
{
    setObjectName(QStringLiteral("chordChart"));
    setAccessibleName(QStringLiteral("双打并击表"));
    auto* keyboard = new chords::DrawnKeyboard(chords::DrawnKeyboard::Fitted { Margin }, this);
    keyboard->setObjectName(QStringLiteral("chordChartKeys"));
    keyboard->setAccessibleName(QStringLiteral("键盘：左手的键和右手的键各有颜色"));
    for (int i = 0; i < chords::KeyCount; ++i) {
        const auto hand = m_chart.keys.find(chords::KeyCodeList[size_t(i)]);
        chords::KeyLook look;
        if (hand != m_chart.keys.end())
            look.tint = chords::handTint(hand->second);
        else
            look.opacity = FadedKeys;
        keyboard->setKeyLook(i, look);
    }
    auto* columns = new ChordColumns(m_chart, this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, Margin, 0, 0);
    layout->setSpacing(Margin);
    // Stretch 1 lets the keyboard take all leftover height; the columns stay at their fixed
    // height.
    layout->addWidget(keyboard, 1);
    layout->addWidget(columns);
}

} // namespace ime
