// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

// Files read whole and replaced whole: the code tables, and the practice texts and articles that
// learners bring.
namespace platform {

// Why a whole file was not read.
struct FileFailure : Failure {
    // Not read because of what the file is (no regular file, or larger than its bound), not
    // because the system failed: the reader says so even where it keeps other failures quiet.
    bool refused = false;
};
// The bytes of a whole file, or the description of why they were not read.
using FileBytes = Result<QByteArray, FileFailure>;

// Reads the file at `path`, after following links, when it is a regular file of at most
// `maxBytes` bytes; anything else is refused unread. Opening a pipe waits for a writer that may
// never come, and a device such as /dev/zero never ends, so neither is opened; a file that grows
// while it is read is refused once it passes the bound.
[[nodiscard]] FileBytes readWholeFile(const QString& path, qint64 maxBytes);

// Why readWholeFile would refuse the file at `path` for what it is, found without opening it;
// empty when it would try to read it (a regular file within the bound, a folder, or nothing
// there: reading those fails in the system's words).
[[nodiscard]] QString refusalOf(const QString& path, qint64 maxBytes);

// A bound of `maxBytes` as the messages name it ("4MB", "512KB", "100 bytes").
[[nodiscard]] QString byteCountText(qint64 maxBytes);

// The outcome of a save: done, or the system's description of the failure.
using SaveResult = Result<>;

// Replaces the file at `path` with `bytes`, or leaves it exactly as it was: the bytes go to a new
// file beside it, which is renamed over the old one only once it is written whole. The folder must
// exist. What is there must be a regular file, or a link to one (whose target is replaced): a
// pipe, a device or a link to one is refused, since a file put in its place would hide it. A file
// or folder marked read-only is refused even where the system would let the user replace it (the
// owner of a folder may rename over a read-only file in it; root may write anywhere): read-only is
// the user's word that the file must not change.
SaveResult replaceFile(const QString& path, QByteArrayView bytes);

// Writes the whole of `bytes` to `file`, which was opened unbuffered (QIODevice::Unbuffered): a
// buffered write that the system refuses says so only in a later flush, which loses the reason
// (and QSaveFile may then even put the file in its place cut short). A short write carries no
// reason: the write after it fails with the system's. Empty when everything was written, else the
// system's description of why not.
[[nodiscard]] QString writeWhole(QIODevice& file, QByteArrayView bytes);

// Whether the file or folder at `path` is marked read-only: no write permission for anyone, or
// none for this user. Root may write anywhere, but read-only is the user's word that a file must
// not change, so the programs honour it.
[[nodiscard]] bool isMarkedReadOnly(const QString& path);

// The error number that says why a file or folder marked read-only cannot be written: EROFS on a
// read-only file system (no permission would help there), else EACCES.
[[nodiscard]] int readOnlyErrorNumber(const QString& path);

// The description of a failed file operation: the device's error text and the path.
[[nodiscard]] QString fileErrorText(const QString& errorString, const QString& path);

} // namespace platform
