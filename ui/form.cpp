// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form.h"

#include "ui/about.h"
#include "ui/accessibility.h"
#include "ui/designstyle.h"
#include "ui/fitscreen.h"
#include "ui/keyboardfocus.h"
#include "ui/keypreviewfilter.h"
#include "ui/twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QScreen>

#include <algorithm>

namespace ui {

Form::Form(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    KeyPreviewFilter::addForm(this);
    // A window to a screen reader, not the "filler" of a plain widget.
    setAccessibleRole(this, QAccessible::Window);
    addAboutKey(this);
}

Form::~Form() { KeyPreviewFilter::removeForm(this); }

void Form::setKeyPreview(bool on) { m_keyPreview = on; }

void Form::setInputMethodsEnabled(bool on)
{
    m_inputMethodsEnabled = on;
    // The focused control is asked again, and the filter answers for it.
    QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

namespace {

    // Room left around a framed window for its title bar and borders, which the window system
    // adds only once the window shows.
    constexpr int FrameAllowance = 20;

    QRect availableRoom(const QWidget* window)
    {
        const QScreen* target
            = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        return target ? target->availableGeometry() : QRect();
    }

} // namespace

void Form::setFixedClientSizeTwips(int width, int height)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    fitDesignToScreen(width, height, FrameAllowance);
    setFixedSize(twipsToPixels(this, width), twipsToPixels(this, height));
}

void Form::fitDesignToScreen(int width, int height, int frame)
{
    const QRect room = availableRoom(this);
    if (room.isEmpty())
        return;
    const QSizeF design(twipsToPixels(width), twipsToPixels(height));
    m_designScale = fittingScale(design, QSizeF(room.size()) - QSizeF(2 * frame, 2 * frame));
    if (m_designScale < 1.0)
        DesignScaleStyle::ensureInstalled();
}

void Form::centreOnScreen() { ui::centreOnScreen(this); }

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Where the window system's own focus events are watched, they say it sooner and in order.
    if (event->type() == QEvent::ActivationChange && !keyboardFocusWatched()) {
        if (!isActiveWindow())
            loseKeyboard();
        else
            regainKeyboard(keysHeldNow());
    }
}

void Form::loseKeyboard()
{
    if (m_keyboardLost)
        return;
    m_keyboardLost = true;
    keysLost();
}

void Form::regainKeyboard(const platform::vk::KeySet& held)
{
    if (!m_keyboardLost)
        return;
    m_keyboardLost = false;
    keysRegained(held);
}

Form::KeyRoute Form::keyDown(int, quint64) { return KeyRoute::ToFocusedControl; }

Form::KeyRoute Form::keyUp(int, quint64) { return KeyRoute::ToFocusedControl; }

} // namespace ui
