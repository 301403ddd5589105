// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commandlabel.h"

#include <QMouseEvent>

namespace ui {

CommandLabel::CommandLabel(const QString& caption, QWidget* parent)
    : QLabel(caption, parent)
{
    setMouseTracking(true);
}

void CommandLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void CommandLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void CommandLabel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMoved();
}

void CommandLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit mouseLeft();
}

} // namespace ui
