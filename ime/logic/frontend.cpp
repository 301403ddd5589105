// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/logic/frontend.h"

#include <QDir>

namespace ime {

namespace {

    // An XDG base folder: the variable when it holds an absolute path, else the default below
    // the home folder.
    QString baseFolder(const char* variable, const QString& fallback)
    {
        const QString value = qEnvironmentVariable(variable);
        return QDir::isAbsolutePath(value) ? value : QDir::homePath() + u'/' + fallback;
    }

} // namespace

QString packageName(FrontEnd frontEnd)
{
    return frontEnd == FrontEnd::Fcitx5 ? QStringLiteral("fcitx5-rime")
                                        : QStringLiteral("ibus-rime");
}

QString frameworkName(FrontEnd frontEnd)
{
    return frontEnd == FrontEnd::Fcitx5 ? QStringLiteral("fcitx5") : QStringLiteral("ibus");
}

QString rimeUserFolder(FrontEnd frontEnd)
{
    if (frontEnd == FrontEnd::Fcitx5)
        return baseFolder("XDG_DATA_HOME", QStringLiteral(".local/share"))
            + QStringLiteral("/fcitx5/rime");
    return QDir::homePath() + QStringLiteral("/.config/ibus/rime");
}

} // namespace ime
