// SPDX-License-Identifier: GPL-3.0-or-later
#include "codetables/filestamp.h"

#include "codetables/codestore.h"
#include "platform/wholefile.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace codetables {

FileStamp stampFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    // A file the loads refuse (not regular, too large) is not read whole here either.
    const platform::FileBytes file = platform::readWholeFile(path, CodeFileBound);
    if (!file.ok())
        return { FileStamp::State::Unreadable, {} };
    return { FileStamp::State::Read,
        QCryptographicHash::hash(file.value(), QCryptographicHash::Sha1) };
}

} // namespace codetables
