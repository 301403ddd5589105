// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commandlabel.h"

#include "ui/accessibility.h"

#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>

namespace ui {

CommandLabel::CommandLabel(const QString& caption, QWidget* parent)
    : QLabel(caption, parent)
{
    // The factory must be present for a screen reader to see this label as a button.
    installAccessibility();
    // Tracking delivers move events with no button held, so mouseMoved is emitted on hover.
    setMouseTracking(true);
    // StrongFocus lets the label take the focus both by Tab and by a click.
    setFocusPolicy(Qt::StrongFocus);
}

void CommandLabel::setShortcut(const QKeySequence& key)
{
    m_shortcut = key;
    auto* shortcut = new QShortcut(key, this);
    // Anywhere in the window: the label itself seldom has the focus.
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] {
        // A hidden or disabled label ignores its shortcut.
        if (isVisible() && isEnabled())
            emit clicked();
    });
    // The tooltip is the caption as it is now, followed by the key in the platform's own spelling,
    // such as "Start (Ctrl+S)".
    setToolTip(QStringLiteral("%1 (%2)").arg(text(), key.toString(QKeySequence::NativeText)));
}

void CommandLabel::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms a click. The event is accepted so it does not reach the parent.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void CommandLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs a left press that began on the label and a left release inside it; dragging
    // out before letting go cancels it. The armed state is cleared on any release.
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void CommandLabel::mouseMoveEvent(QMouseEvent* event)
{
    // Accepting the move keeps it from the control beneath, as the class promises.
    event->accept();
    emit mouseMoved();
}

void CommandLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit mouseLeft();
}

// As a button takes them: Return and Enter click at once, Space when it is let go.
void CommandLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Held down, Return clicks once; its repeats are accepted but emit nothing.
        if (!event->isAutoRepeat())
            emit clicked();
        event->accept();
        return;
    case Qt::Key_Space:
        // Only a real press arms Space, and a repeat keeps whatever state was there. If the focus
        // arrives while Space is already held, the repeats alone never arm a click.
        m_spacePressed = !event->isAutoRepeat() || m_spacePressed;
        event->accept();
        return;
    default: QLabel::keyPressEvent(event);
    }
}

void CommandLabel::keyReleaseEvent(QKeyEvent* event)
{
    // Only Space's real release clicks, and only after a real press armed it. Repeat releases go
    // to QLabel.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        const bool click = m_spacePressed;
        m_spacePressed = false;
        event->accept();
        if (click)
            emit clicked();
        return;
    }
    QLabel::keyReleaseEvent(event);
}

void CommandLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // In the caption's own colour, so that it shows on whatever the label stands on.
    QPainter painter(this);
    // A one-pixel dotted frame, inset by a pixel so all of it falls inside the label.
    QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

} // namespace ui
