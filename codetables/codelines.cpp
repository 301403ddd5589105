// SPDX-License-Identifier: GPL-3.0-or-later
#include "codetables/codelines.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace codetables {

namespace {

    // Bytes pass through unsigned char, so one above 127 compares as 128..255 and never matches an
    // ASCII unit.
    char16_t unit(QChar c) { return c.unicode(); }
    char16_t unit(char c) { return static_cast<unsigned char>(c); }

    // Where `c` stands in `text` from `from` on, or -1. The bytes go to memchr directly: the
    // general byte search costs more than the short lines it searches.
    qsizetype indexOf(QStringView text, char c, qsizetype from = 0)
    {
        return text.indexOf(QChar(c), from);
    }
    qsizetype indexOf(QByteArrayView bytes, char c, qsizetype from = 0)
    {
        // A start at or past the end finds nothing and hands memchr no pointer beyond the data.
        if (from >= bytes.size())
            return -1;
        const void* at = std::memchr(bytes.data() + from, c, size_t(bytes.size() - from));
        return at ? static_cast<const char*>(at) - bytes.data() : -1;
    }

    // Each colon closes a field and the last runs to the line's end, so "a::b" gives "a", "", "b"
    // with count 3, a line without colons one field, and an empty line one empty field.
    template <typename View> BasicLineFields<View> cutAtColons(View line)
    {
        BasicLineFields<View> fields;
        qsizetype start = 0;
        while (true) {
            const qsizetype colon = indexOf(line, ':', start);
            const qsizetype end = colon < 0 ? line.size() : colon;
            // Fields past the third are counted but not stored.
            if (fields.count < qsizetype(fields.field.size()))
                fields.field[fields.count] = line.sliced(start, end - start);
            ++fields.count;
            if (colon < 0)
                return fields;
            start = colon + 1;
        }
    }

    bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

    template <typename View> std::optional<qint32> readLeadingNumber(View field)
    {
        const auto at = [field](qsizetype i) { return unit(field[i]); };
        qsizetype i = 0;
        // The sign is noted and skipped; a sign with no digits after it still reads 0.
        const bool negative = i < field.size() && at(i) == u'-';
        if (i < field.size() && (at(i) == u'-' || at(i) == u'+'))
            ++i;

        // The magnitude stops counting once it is past any 32-bit value; it is then out of range
        // whatever follows.
        constexpr qint64 beyond = qint64(1) << 32;
        qint64 magnitude = 0;
        bool anyDigit = false;
        for (; i < field.size() && isDigit(at(i)); ++i) {
            anyDigit = true;
            // The cap keeps magnitude at most 2^32, so magnitude * 10 + 9 never leaves 64 bits.
            magnitude = std::min(beyond, magnitude * 10 + (at(i) - u'0'));
        }
        // The dot counts only before a digit: "12." reads 12 and "." reads 0.
        if (i < field.size() && at(i) == u'.' && i + 1 < field.size() && isDigit(at(i + 1))) {
            anyDigit = true;
            const int firstDecimal = at(++i) - u'0';
            bool restNonZero = false;
            for (++i; i < field.size() && isDigit(at(i)); ++i)
                restNonZero = restNonZero || at(i) != u'0';
            const bool half = firstDecimal == 5 && !restNonZero;
            // Round half to even: 12.5 stays 12, 13.5 becomes 14, 12.51 becomes 13, .5 becomes 0.
            if (firstDecimal > 5 || (firstDecimal == 5 && restNonZero)
                || (half && magnitude % 2 == 1))
                magnitude = std::min(beyond, magnitude + 1);
        }
        if (!anyDigit)
            return 0;
        // -2147483648 fits and is returned; 2147483648, and any magnitude capped at 2^32, give
        // nothing.
        const qint64 value = negative ? -magnitude : magnitude;
        if (value < std::numeric_limits<qint32>::min()
            || value > std::numeric_limits<qint32>::max())
            return std::nullopt;
        return static_cast<qint32>(value);
    }

} // namespace

template <typename View> std::optional<View> BasicLineReader<View>::next()
{
    if (m_done)
        return std::nullopt;
    const qsizetype end = indexOf(m_rest, '\r');
    // Past the last CR the rest is the last line, returned once; when it is empty, as after a
    // final line end, there is nothing more, so "a\r\nb\rc" gives a, b, c and "a\r\n" only a.
    if (end < 0) {
        m_done = true;
        if (m_rest.isEmpty())
            return std::nullopt;
        ++m_lineNumber;
        return m_rest;
    }
    const View line = m_rest.first(end);
    const qsizetype endLength = (end + 1 < m_rest.size() && unit(m_rest[end + 1]) == u'\n') ? 2 : 1;
    m_rest = m_rest.sliced(end + endLength);
    ++m_lineNumber;
    return line;
}

// Both views the header names are built here, since next is defined only in this file.
template class BasicLineReader<QStringView>;
template class BasicLineReader<QByteArrayView>;

LineFields cutFields(QStringView line) { return cutAtColons(line); }
ByteLineFields cutFields(QByteArrayView line) { return cutAtColons(line); }

std::optional<qint32> readSumField(QStringView field) { return readLeadingNumber(field); }
std::optional<qint32> readSumField(QByteArrayView asciiField)
{
    return readLeadingNumber(asciiField);
}

} // namespace codetables
