// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Critical, Question, Warning };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRequest {
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    QString title; // empty: the program's title
    // The two answers of a question in words of its own; empty: 是 and 否.
    QString yesText {};
    QString noText {};
};

struct OpenFileResult {
    bool cancelled = true;
    QString path; // the chosen full file name
};

// The modal dialogs of the programs. Windows and reporters call them through this interface;
// the window system's layer gives the real ones and tests put a scripted responder in their place.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual MessageAnswer message(const MessageRequest& request) = 0;

    // `filter` is "description|pattern", optionally repeated ("Text|*.txt|All|*.*").
    virtual OpenFileResult openFile(const QString& filter, const QString& startFolder) = 0;

    // A folder chosen by the learner, starting in `startFolder`; empty when cancelled.
    virtual QString chooseFolder(const QString& title, const QString& startFolder) = 0;

    // Conveniences over message().
    void inform(const QString& text, MessageIcon icon = MessageIcon::None);
    [[nodiscard]] bool askYesNo(const QString& text);
};

// The title a message box shows: its own, else the program's.
[[nodiscard]] QString messageTitle(const MessageRequest& request);

} // namespace platform
