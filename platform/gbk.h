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

// Whether `bytes` read as text at all: no NUL byte (a program, a picture, an archive or a UTF-16
// file has them), and, decoded as decodeTextFile decodes them, at most one character in a hundred
// that is an invalid sequence or a control character no text holds. A text cut short or with a
// stray byte or two still reads; anything else taken as text would be practised as mojibake.
[[nodiscard]] bool readsAsText(QByteArrayView bytes);

// The description of a file that does not read as text, naming it, in the form of the readers'
// other refusals.
[[nodiscard]] QString notTextError(const QString& path);

} // namespace platform
