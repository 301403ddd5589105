#include "platform/datafolders.h"

#include <QDir>

namespace platform {

namespace {

    QString xdgFolder(const char* variable, const QString& fallbackUnderHome)
    {
        QString base = qEnvironmentVariable(variable);
        if (base.isEmpty() || QDir::isRelativePath(base))
            base = QDir::homePath() + u'/' + fallbackUnderHome;
        return QDir::cleanPath(base + QStringLiteral("/chordlet"));
    }

} // namespace

QString learnerDataFolder() { return xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")); }

QString learnerSettingsFile()
{
    return xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config"))
        + QStringLiteral("/chordlet.ini");
}

} // namespace platform
