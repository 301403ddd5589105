// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// The code page of the code-table files. Every reader and writer of the package goes through these
// three, so that what one program writes the other reads the same.

// Bytes that are no GBK (a lone lead byte, an unassigned pair) become U+FFFD or are dropped; they
// never swallow the ASCII byte that follows them, so CR, LF and ":" keep their places.
[[nodiscard]] QString decodeGbk(QByteArrayView bytes);

// The GBK bytes of `text`, or nothing when a character of it has none.
[[nodiscard]] std::optional<QByteArray> encodeGbk(QStringView text);

// Whether every character of `text` can be written in GBK. The editor refuses other input.
[[nodiscard]] bool canEncodeGbk(QStringView text);

// A text file that a learner brings (a practice text, an article): UTF-8 when it starts with the
// UTF-8 byte-order mark or is valid UTF-8 throughout, else GBK. Plain ASCII reads the same either
// way; Chinese GBK text is practically never valid UTF-8.
[[nodiscard]] QString decodeTextFile(QByteArrayView bytes);

} // namespace platform
