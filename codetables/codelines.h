#pragma once

#include <QString>

#include <array>
#include <optional>

namespace codetables {

// Reads a code file's text line by line. A line ends at CR LF or at a CR alone; an LF alone does
// not end a line and stays in its text; the last line needs no end. A text that ends with a line
// end has no empty line after it.
class LineReader {
public:
    explicit LineReader(QStringView text)
        : m_rest(text)
    {
    }

    // The next line without its end, or nothing at the end of the text.
    [[nodiscard]] std::optional<QStringView> next();

    // The number of lines read so far: the line number of the last line returned, from 1.
    [[nodiscard]] qsizetype lineNumber() const { return m_lineNumber; }

private:
    QStringView m_rest;
    bool m_done = false;
    qsizetype m_lineNumber = 0;
};

// A line cut at every ":". Fields keep their blanks and tabs; no field can hold a colon. Only the
// first three fields are kept, since no table uses more, but all of them are counted.
struct LineFields {
    std::array<QStringView, 3> field;
    qsizetype count = 0;
};

[[nodiscard]] LineFields cutFields(QStringView line);

// The number at the start of a five-stroke line's third field: an optional sign, digits and an
// optional fraction (12, -28470, 12.5, .5). A fraction goes to the nearest integer, a half to the
// even neighbour. A field that does not start with a number reads 0, and what follows the number
// is ignored (12abc is 12, 1e3 is 1). Nothing when the rounded number lies outside the signed
// 32-bit range.
[[nodiscard]] std::optional<qint32> readSumField(QStringView field);

} // namespace codetables
