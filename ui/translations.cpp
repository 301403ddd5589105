// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/translations.h"

#include "platform/datafolders.h"
#include "platform/systemerror.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

QLocale programLocale() { return QLocale(QLocale::Chinese, QLocale::China); }

QString shippedTranslationsFolder(const QString& shippedFolder)
{
    return shippedFolder + QStringLiteral("/translations");
}

bool installTranslations(QCoreApplication& app, const QString& shippedFolder)
{
    // These two steps come before the lookup, so the default locale and system errors turn Chinese
    // even when no Qt translation loads and false is returned.
    platform::setChineseSystemErrors(true);
    QLocale::setDefault(programLocale());
    // The translator is parented to app, so it lives as long as the application once installed. It
    // is deleted below when neither folder has a translation.
    auto* qtbase = new QTranslator(&app);
    // A copy beside the data first, for a system whose Qt has none; then Qt's own.
    for (const QString& folder : { shippedTranslationsFolder(shippedFolder),
             QLibraryInfo::path(QLibraryInfo::TranslationsPath) }) {
        // Looks for qtbase_zh_CN.qm in the folder. The first folder that loads wins, so a shipped
        // copy takes precedence over Qt's own.
        if (qtbase->load(programLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(qtbase);
            return true;
        }
    }
    delete qtbase;
    return false;
}

bool installTranslations(QCoreApplication& app)
{
    return installTranslations(app, platform::runningDataLayout().shippedFolder);
}

} // namespace ui
