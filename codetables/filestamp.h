// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace codetables {

// What a code file held when it was looked at, to tell later whether another program has changed
// it: the SHA-1 of its bytes. The digest, not the size or the time of change, since a file
// rewritten within one tick of the clock with as many bytes is changed all the same.
struct FileStamp {
    enum class State {
        Missing, // there is no such file
        Unreadable, // there is one, but it cannot be read
        Read,
    };
    State state = State::Missing;
    QByteArray digest;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Reads the file at `path` whole and stamps it.
[[nodiscard]] FileStamp stampFile(const QString& path);

} // namespace codetables
