// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace ui {

// The language of everything on screen, whatever the system locale: the programs speak Chinese,
// so Qt's own texts (the open dialog, message box buttons, context menus) do too.
[[nodiscard]] QLocale programLocale();

// The folder below the shipped data that may hold the Qt translation the programs need
// (qtbase_zh_CN.qm), for a system whose Qt has none; nothing installs it where Qt has its own
// (Debian's qt6-translations-l10n).
[[nodiscard]] QString shippedTranslationsFolder(const QString& shippedFolder);

// Makes programLocale() the default locale (the names of file types and the like), installs Qt's
// translation for it in `app` (from shippedTranslationsFolder(`shippedFolder`), else from the Qt
// translations path), and has the system's error descriptions given in Chinese, as the programs'
// messages are. Returns whether Qt's translation was found.
bool installTranslations(QCoreApplication& app, const QString& shippedFolder);

// The same for the running program's shipped folder (platform::runningDataLayout).
bool installTranslations(QCoreApplication& app);

} // namespace ui
