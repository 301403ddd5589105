// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fitscreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

    // Room left around the window for the desktop's frame and panels.
    constexpr int ScreenMargin = 40;

    // A widget not yet placed on a screen falls back to the primary screen, which is null when
    // there are no screens.
    const QScreen* screenOf(const QWidget* window)
    {
        return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    }

} // namespace

// Without a screen the room is a fixed 640x480; otherwise it is the available area less 40 each
// way, never below 1x1.
QSize screenRoom(const QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return { 640, 480 };
    return (screen->availableGeometry().size() - QSize(ScreenMargin, ScreenMargin))
        .expandedTo({ 1, 1 });
}

void fitToScreen(QWidget* window, const QSize& wanted, const QSize& least)
{
    const QSize room = screenRoom(window);
    // The minimum is capped at the room, and the size is clamped to the room and then raised to
    // the minimum. Wanting 1200x900 in a 1000x700 room with least 320x200 gives 1000x700.
    window->setMinimumSize(least.boundedTo(room));
    window->resize(wanted.boundedTo(room).expandedTo(window->minimumSize()));
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(room.center());
    // When the frame is larger than the room, centring would push its top left off the room;
    // std::max keeps it on.
    window->move(std::max(frame.left(), room.left()), std::max(frame.top(), room.top()));
}

QWidget* addScrolledContent(QWidget* window, const QString& scrollName)
{
    // The zero-margin layout and the resizable scroll area make the content fill the window and
    // follow its size.
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(scrollName);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    return content;
}

void keepOnScreen(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    // Each edge is clamped between the room's start and the last position that keeps the frame
    // inside. A frame larger than the room is pinned to the start.
    const int left = std::clamp(
        frame.left(), room.left(), std::max(room.left(), room.right() - frame.width() + 1));
    const int top = std::clamp(
        frame.top(), room.top(), std::max(room.top(), room.bottom() - frame.height() + 1));
    // The window moves only when needed, shifting pos() by the frame's offset.
    if (left != frame.left() || top != frame.top())
        window->move(window->pos() + QPoint(left - frame.left(), top - frame.top()));
}

} // namespace ui
