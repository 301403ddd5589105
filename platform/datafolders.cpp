#include "platform/datafolders.h"

#include <QDir>

namespace platform {

QString learnerDataFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/chordlet"));
}

} // namespace platform
