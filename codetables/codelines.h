// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

namespace codetables {

// Reads a code file line by line, as decoded text (QStringView) or as its GBK bytes
// (QByteArrayView): GBK never makes a CR, LF or ":" of other bytes, nor takes one into a
// character, so both cut the same lines and fields. A line ends at CR LF or at a CR alone; an LF
// alone does not end a line and stays in its text; the last line needs no end. A text that ends
// with a line end has no empty line after it.
template <typename View> class BasicLineReader {
public:
    explicit BasicLineReader(View text)
        : m_rest(text)
    {
    }

    // The next line without its end, or nothing at the end of the text.
    [[nodiscard]] std::optional<View> next();

    // The number of lines read so far: the line number of the last line returned, from 1.
    [[nodiscard]] qsizetype lineNumber() const { return m_lineNumber; }

private:
    View m_rest;
    bool m_done = false;
    qsizetype m_lineNumber = 0;
};

using LineReader = BasicLineReader<QStringView>;
using ByteLineReader = BasicLineReader<QByteArrayView>;

// A line cut at every ":". Fields keep their blanks and tabs; no field can hold a colon. Only the
// first three fields are kept, since no table uses more, but all of them are counted.
template <typename View> struct BasicLineFields {
    std::array<View, 3> field;
    qsizetype count = 0;
};

using LineFields = BasicLineFields<QStringView>;
using ByteLineFields = BasicLineFields<QByteArrayView>;

[[nodiscard]] LineFields cutFields(QStringView line);
[[nodiscard]] ByteLineFields cutFields(QByteArrayView line);

// The number at the start of a five-stroke line's third field: an optional sign, digits and an
// optional fraction (12, -28470, 12.5, .5). A fraction goes to the nearest integer, a half to the
// even neighbour. A field that does not start with a number reads 0, and what follows the number
// is ignored (12abc is 12, 1e3 is 1). Nothing when the rounded number lies outside the signed
// 32-bit range. A field of bytes must be ASCII: a byte above 127 belongs to a character that only
// decoding tells.
[[nodiscard]] std::optional<qint32> readSumField(QStringView field);
[[nodiscard]] std::optional<qint32> readSumField(QByteArrayView asciiField);

} // namespace codetables
