#include "ui/translations.h"

#include "platform/systemerror.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

QLocale translationLocale(const QStringList& environment)
{
    QString chosen;
    for (const QString& value : environment) {
        if (!value.isEmpty()) {
            chosen = value;
            break;
        }
    }
    const bool unset = chosen.isEmpty() || chosen == QLatin1String("C")
        || chosen == QLatin1String("POSIX") || chosen.startsWith(QLatin1String("C."));
    if (unset)
        return QLocale(QLocale::Chinese, QLocale::China);
    // Qt reads the same variables for its system locale; the name without codeset or modifier.
    return QLocale(chosen.section(u'.', 0, 0).section(u'@', 0, 0));
}

QLocale translationLocale()
{
    return translationLocale({ qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
        qEnvironmentVariable("LANG") });
}

bool installTranslations(QCoreApplication& app)
{
    platform::setChineseSystemErrors(true);
    auto* qtbase = new QTranslator(&app);
    if (!qtbase->load(translationLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtbase;
        return false;
    }
    QCoreApplication::installTranslator(qtbase);
    return true;
}

} // namespace ui
