/*
 * Builds the C library's message for an errno value and appends the path, in native separators,
 * when one is given.
 */
#include "ui/core/systemerror.h"

#include <QDir>
#include <cstring>

namespace ui {

QString systemErrorText(int errorNumber, const QString& path)
{
    QString text = QString::fromLocal8Bit(std::strerror(errorNumber));
    if (!path.isEmpty())
        text += QStringLiteral(": ") + QDir::toNativeSeparators(path);
    return text;
}

} // namespace ui
