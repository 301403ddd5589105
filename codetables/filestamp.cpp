#include "codetables/filestamp.h"

#include "platform/wholefile.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace codetables {

FileStamp stampFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    const platform::FileBytes file = platform::readWholeFile(path);
    if (!file.ok())
        return { FileStamp::State::Unreadable, {} };
    return { FileStamp::State::Read,
        QCryptographicHash::hash(file.bytes, QCryptographicHash::Sha1) };
}

} // namespace codetables
