#include "codetables/codelines.h"

#include <algorithm>
#include <limits>

namespace codetables {

std::optional<QStringView> LineReader::next()
{
    if (m_done)
        return std::nullopt;
    const qsizetype end = m_rest.indexOf(u'\r');
    if (end < 0) {
        m_done = true;
        if (m_rest.isEmpty())
            return std::nullopt;
        ++m_lineNumber;
        return m_rest;
    }
    const QStringView line = m_rest.first(end);
    const qsizetype endLength = (end + 1 < m_rest.size() && m_rest[end + 1] == u'\n') ? 2 : 1;
    m_rest = m_rest.sliced(end + endLength);
    ++m_lineNumber;
    return line;
}

LineFields cutFields(QStringView line)
{
    LineFields fields;
    qsizetype start = 0;
    while (true) {
        const qsizetype colon = line.indexOf(u':', start);
        const qsizetype end = colon < 0 ? line.size() : colon;
        if (fields.count < qsizetype(fields.field.size()))
            fields.field[fields.count] = line.sliced(start, end - start);
        ++fields.count;
        if (colon < 0)
            return fields;
        start = colon + 1;
    }
}

namespace {

    bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

std::optional<qint32> readSumField(QStringView field)
{
    qsizetype i = 0;
    const bool negative = i < field.size() && field[i] == u'-';
    if (i < field.size() && (field[i] == u'-' || field[i] == u'+'))
        ++i;

    // The magnitude stops counting once it is past any 32-bit value; it is then out of range
    // whatever follows.
    constexpr qint64 beyond = qint64(1) << 32;
    qint64 magnitude = 0;
    bool anyDigit = false;
    for (; i < field.size() && isDigit(field[i]); ++i) {
        anyDigit = true;
        magnitude = std::min(beyond, magnitude * 10 + (field[i].unicode() - u'0'));
    }
    if (i < field.size() && field[i] == u'.' && i + 1 < field.size() && isDigit(field[i + 1])) {
        anyDigit = true;
        const int firstDecimal = field[++i].unicode() - u'0';
        bool restNonZero = false;
        for (++i; i < field.size() && isDigit(field[i]); ++i)
            restNonZero = restNonZero || field[i] != u'0';
        const bool half = firstDecimal == 5 && !restNonZero;
        if (firstDecimal > 5 || (firstDecimal == 5 && restNonZero) || (half && magnitude % 2 == 1))
            magnitude = std::min(beyond, magnitude + 1);
    }
    if (!anyDigit)
        return 0;
    const qint64 value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(value);
}

} // namespace codetables
