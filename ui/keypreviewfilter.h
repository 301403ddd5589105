// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class QInputMethodQueryEvent;
class QKeyEvent;
class QWidget;
class QWindow;

namespace ui {

class Form;

// The one application event filter behind Form's key preview and input-method switch. It acts on
// key events addressed to a form's QWindow, which Qt delivers once per native event and before
// the window's shortcuts, focus navigation and child controls see them.
class KeyPreviewFilter final : public QObject {
public:
    // Forms register themselves for their lifetime.
    static void addForm(Form* form);
    static void removeForm(Form* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A key press that the form kept from its controls, known by its event and what it carries.
    struct PressOnItsWay {
        const QKeyEvent* event = nullptr;
        int key = 0;
        quint32 scanCode = 0;
        quint64 timestamp = 0;
        [[nodiscard]] static PressOnItsWay of(const QKeyEvent& press);
        [[nodiscard]] bool is(const QKeyEvent& press) const;
    };

    static void ensureInstalled();
    static QList<Form*>& forms();
    static Form* formOfWindow(QObject* watched);
    static Form* formOfWidget(QObject* watched);
    static bool deliverKey(Form& form, const QKeyEvent& key);
    static void answerWithoutInputMethods(QWidget& widget, QInputMethodQueryEvent& query);

    PressOnItsWay m_commandsOnly;
};

// The virtual key of a Qt key event: by physical position where the event has a scan code.
[[nodiscard]] int virtualKeyOf(const QKeyEvent& key);

} // namespace ui
