/*
 * A clickable label showing "文章练习" in 15-point Songti, wrapped onto two centred lines. Its caption
 * is yellow at rest and turns red while the mouse is over it. Releasing the left button emits
 * clicked.
 */
#include "keypractice/wordexelabel.h"

#include "ui/controls.h"
#include "ui/fonts.h"

#include <QMouseEvent>

namespace keypractice {

namespace {
    const QColor kYellow(255, 255, 0);
    const QColor kRed(255, 0, 0);
}

WordExeLabel::WordExeLabel(QWidget* parent)
    : QLabel(QStringLiteral("文章练习"), parent)
{
    setObjectName(QStringLiteral("lblWordExe"));
    setFont(ui::songti(15));
    // Two lines of two characters inside the circle behind it.
    setWordWrap(true);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setCursor(Qt::PointingHandCursor);
    showCaptionColour(kYellow);
}

void WordExeLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    showCaptionColour(kRed);
}

void WordExeLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    showCaptionColour(kYellow);
}

void WordExeLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // clicked is emitted only if the left button is released inside the label, so pressing and
    // then dragging off the label cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void WordExeLabel::showCaptionColour(const QColor& colour) { ui::setTextColour(this, colour); }

} // namespace keypractice
