// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keypreviewfilter.h"

#include "platform/virtualkeys.h"
#include "ui/form.h"
#include "ui/keyboardfocus.h"

#include <QApplication>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace ui {

void KeyPreviewFilter::ensureInstalled()
{
    static KeyPreviewFilter* filter = nullptr;
    if (filter)
        return;
    filter = new KeyPreviewFilter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
    watchKeyboardFocus();
}

int virtualKeyOf(const QKeyEvent& key)
{
#ifdef Q_OS_WIN
    if (key.nativeVirtualKey() != 0)
        return static_cast<int>(key.nativeVirtualKey() & 0xFF);
#else
    if (key.nativeScanCode() != 0) {
        if (const int code = platform::vk::fromX11Keycode(key.nativeScanCode()))
            return code;
    }
#endif
    return platform::vk::fromQtKey(key.key());
}

QList<Form*>& KeyPreviewFilter::forms()
{
    static QList<Form*> all;
    return all;
}

void KeyPreviewFilter::addForm(Form* form)
{
    ensureInstalled();
    forms().append(form);
}

void KeyPreviewFilter::removeForm(Form* form) { forms().removeOne(form); }

Form* KeyPreviewFilter::formOfWindow(QObject* watched)
{
    if (!watched->isWindowType())
        return nullptr;
    // A handful of forms at most: cheaper than asking Qt for every top-level widget per key.
    for (Form* form : forms()) {
        if (form->windowHandle() == watched)
            return form;
    }
    return nullptr;
}

Form* KeyPreviewFilter::formOfWidget(QObject* watched)
{
    if (!watched->isWidgetType())
        return nullptr;
    return qobject_cast<Form*>(static_cast<QWidget*>(watched)->window());
}

bool KeyPreviewFilter::deliverKey(Form& form, const QKeyEvent& key)
{
    const bool press = key.type() == QEvent::KeyPress;
#if !defined(Q_OS_WIN)
    // Alt+F4 closes the window, as Windows does, when no window manager took it on its way: the
    // close comes after this key, so that its question does not wait inside the key's handling.
    if (press && key.key() == Qt::Key_F4 && key.modifiers() == Qt::AltModifier) {
        QMetaObject::invokeMethod(&form, &QWidget::close, Qt::QueuedConnection);
        return true;
    }
#endif
    // Repeats that arrive as release-and-press pairs: the press is another key-down, the release
    // is no key-up (the key is still held).
    if (!press && key.isAutoRepeat())
        return true;
    const int code = virtualKeyOf(key);
    if (code == platform::vk::None)
        return false;
    const quint64 time = key.timestamp();
    const Form::KeyRoute route = press ? form.keyDown(code, time) : form.keyUp(code, time);
    return route == Form::KeyRoute::Consumed;
}

KeyPreviewFilter::PressOnItsWay KeyPreviewFilter::PressOnItsWay::of(const QKeyEvent& press)
{
    return { &press, press.key(), press.nativeScanCode(), press.timestamp() };
}

bool KeyPreviewFilter::PressOnItsWay::is(const QKeyEvent& press) const
{
    return event == &press && press.type() == QEvent::KeyPress && key == press.key()
        && scanCode == press.nativeScanCode() && timestamp == press.timestamp();
}

void KeyPreviewFilter::answerWithoutInputMethods(QWidget& widget, QInputMethodQueryEvent& query)
{
    const Qt::InputMethodQueries queries = query.queries();
    for (int bit = 0; bit < 32; ++bit) {
        const auto which = Qt::InputMethodQuery(int(queries) & (1 << bit));
        if (which)
            query.setValue(
                which, which == Qt::ImEnabled ? QVariant(false) : widget.inputMethodQuery(which));
    }
    query.accept();
}

bool KeyPreviewFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!watched->isWindowType()) {
            // A press the form kept from its controls, on its way to the one with the focus
            // after the window's shortcuts had their turn.
            if (m_commandsOnly.is(*key)) {
                m_commandsOnly = {};
                return true;
            }
            break;
        }
        m_commandsOnly = {};
        // Each key the window system sends comes once to a window, then to its controls.
        if (event->spontaneous())
            keyEventArriving();
        Form* form = formOfWindow(watched);
        if (!form || !form->keyPreview())
            break;
        if (!deliverKey(*form, *key))
            return false;
        // Kept from the controls, a press still goes to the window's shortcuts (its commands'
        // keys, F1), which Qt tries after the window has seen the key and before the focused
        // control gets it: there it is stopped.
        if (event->type() == QEvent::KeyPress) {
            m_commandsOnly = PressOnItsWay::of(*key);
            return false;
        }
        return true;
    }
    case QEvent::InputMethodQuery: {
        // Controls answer for themselves whether they take input methods; inside a form without
        // them the answer is no.
        Form* form = formOfWidget(watched);
        if (form && !form->inputMethodsEnabled()) {
            answerWithoutInputMethods(
                *static_cast<QWidget*>(watched), *static_cast<QInputMethodQueryEvent*>(event));
            return true;
        }
        break;
    }
    default: break;
    }
    return false;
}

} // namespace ui
