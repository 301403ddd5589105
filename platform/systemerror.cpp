#include "platform/systemerror.h"

#include <QDir>
#include <cstring>

namespace platform {

QString systemErrorText(int errorNumber, const QString& path)
{
    QString text = QString::fromLocal8Bit(std::strerror(errorNumber));
    if (!path.isEmpty())
        text += QStringLiteral(": ") + QDir::toNativeSeparators(path);
    return text;
}

} // namespace platform
