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
    platform::setChineseSystemErrors(true);
    QLocale::setDefault(programLocale());
    auto* qtbase = new QTranslator(&app);
    // The shipped copy first: the package needs no catalogue of every language for one file.
    for (const QString& folder : { shippedTranslationsFolder(shippedFolder),
             QLibraryInfo::path(QLibraryInfo::TranslationsPath) }) {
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
