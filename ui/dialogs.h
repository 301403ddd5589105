// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogs.h"

#include <QString>

namespace ui {

// Real modal dialogs over the active window.
class ModalDialogs final : public platform::Dialogs {
public:
    platform::MessageAnswer message(const platform::MessageRequest& request) override;
    platform::OpenFileResult openFile(const QString& filter, const QString& startFolder) override;
    QString chooseFolder(const QString& title, const QString& startFolder) override;
};

// "desc|*.txt|All|*.*" in the form Qt's file dialogs take: "desc (*.txt);;All (*.*)".
[[nodiscard]] QString qtFileFilter(const QString& filter);

} // namespace ui
