// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/window/verdictlabel.h"

#include <QFontMetricsF>
#include <QPainter>

#include <array>

namespace keypractice {

namespace {

    // Sizes tried, as parts of the label's own: one line first, then two. Below these the words
    // would no longer be read at a glance.
    constexpr std::array OneLineSizes { 1.0, 0.9, 0.8 };
    constexpr std::array TwoLineSizes { 0.9, 0.8, 0.7 };
    // From one line's baseline to the next, in font heights: the words are short, and Chinese
    // characters fill their height.
    constexpr qreal LinePitch = 1.08;
    // Where a line may break: after the comma between the verdict's parts.
    constexpr QStringView PartBreak = u",  ";

    QFont scaled(const QFont& font, qreal factor)
    {
        QFont smaller = font;
        smaller.setPointSizeF(font.pointSizeF() * factor);
        return smaller;
    }

} // namespace

VerdictLabel::VerdictLabel(QWidget* parent)
    : CaptionLabel(parent, Qt::AlignLeft | Qt::AlignVCenter)
{
}

void VerdictLabel::setVerdict(const VerdictLine& line, const QColor& colour)
{
    // A line not shown is empty, whatever quality the run keeps in it.
    const bool lineChanged = (line.judged || m_line.judged) && !(line == m_line);
    if (lineChanged) {
        m_line = line;
        m_fitted.valid = false;
    }
    showChange(lineChanged, colour);
}

void VerdictLabel::fit(const QString& words)
{
    const QSize room = contentsRect().size();
    if (m_fitted.valid && m_fitted.text == words && m_fitted.room == room
        && m_fitted.base == font())
        return;
    m_fitted = { words, font(), font(), 0, 0, room, true };
    for (const qreal factor : OneLineSizes) {
        const QFont candidate = scaled(font(), factor);
        if (QFontMetricsF(candidate).horizontalAdvance(words) <= room.width()) {
            m_fitted.font = candidate;
            return;
        }
    }
    for (const qreal factor : TwoLineSizes) {
        m_fitted.font = scaled(font(), factor);
        const QFontMetricsF metrics(m_fitted.font);
        if (metrics.height() * (1 + LinePitch) > room.height() + 1)
            continue;
        // The longest first line that fits, broken between parts.
        for (qsizetype at = words.lastIndexOf(PartBreak); at > 0;
             at = words.lastIndexOf(PartBreak, at - 1)) {
            const QString first = words.first(at + 1);
            const QString second = words.sliced(at + PartBreak.size());
            if (metrics.horizontalAdvance(first) <= room.width()) {
                if (metrics.horizontalAdvance(second) <= room.width()) {
                    m_fitted.firstLine = first.size();
                    m_fitted.secondLine = at + PartBreak.size();
                    return;
                }
                break;
            }
        }
    }
    // Nothing fits whole: the smallest words on one line, their end cut.
}

void VerdictLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const QString words = text();
    fit(words);
    QPainter painter(this);
    painter.setFont(m_fitted.font);
    const QRect box = contentsRect();
    if (m_fitted.firstLine == 0) {
        drawLine(painter, words, box);
        return;
    }
    const qreal pitch = QFontMetricsF(m_fitted.font).height() * LinePitch;
    const int half = qRound(pitch / 2);
    drawLine(painter, words.first(m_fitted.firstLine), box.adjusted(0, 0, 0, -2 * half));
    drawLine(painter, words.sliced(m_fitted.secondLine), box.adjusted(0, 2 * half, 0, 0));
}

} // namespace keypractice
