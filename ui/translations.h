#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

namespace ui {

// The language of Qt's own texts (the open dialog, message box buttons, context menus): the
// system locale's, or Chinese (zh_CN) when no locale is set, that is when the first of LC_ALL,
// LC_MESSAGES and LANG that is set is empty, C or POSIX. `environment` holds those variables'
// values in that order.
[[nodiscard]] QLocale translationLocale(const QStringList& environment);
[[nodiscard]] QLocale translationLocale();

// Loads Qt's translations (qtbase, from Debian's qt6-translations-l10n) for translationLocale()
// from the Qt translations path and installs them in `app`, and has the system's error
// descriptions given in Chinese, as the programs' messages are. Returns whether Qt's
// translations were found for that language.
bool installTranslations(QCoreApplication& app);

} // namespace ui
