// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form.h"

#include "ui/keyboardfocus.h"
#include "ui/keypreviewfilter.h"
#include "ui/twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QScreen>

namespace ui {

Form::Form(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    KeyPreviewFilter::addForm(this);
}

Form::~Form() { KeyPreviewFilter::removeForm(this); }

void Form::setKeyPreview(bool on) { m_keyPreview = on; }

void Form::setInputMethodsEnabled(bool on)
{
    m_inputMethodsEnabled = on;
    // The focused control is asked again, and the filter answers for it.
    QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

void Form::setFixedClientSizeTwips(int width, int height)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twipsToPixels(width), twipsToPixels(height));
}

void Form::centreOnScreen()
{
    const QScreen* target = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!target)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(target->availableGeometry().center());
    move(frame.topLeft());
}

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
