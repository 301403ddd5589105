// SPDX-License-Identifier: GPL-3.0-or-later
#include "codetables/gbkfields.h"

#include "codetables/codelines.h"
#include "platform/gbk.h"

#include <algorithm>

namespace codetables {

namespace {

    // An empty field counts as ASCII, so it takes the Latin-1 path and gives an empty string
    // without calling the decoder.
    bool isAscii(QByteArrayView bytes)
    {
        return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0; });
    }

    // The field with the byte that ends it, unless the file ends with the field.
    QByteArrayView withItsEnd(QByteArrayView file, QByteArrayView field)
    {
        // Compares the field's end with the file's end as pointers: for the file "ab:c" and the
        // field "ab", the field ends at offset 2 and the file at 4, so the view grows to "ab:".
        const bool ended = field.end() < file.end();
        return QByteArrayView(field.data(), field.size() + (ended ? 1 : 0));
    }

    bool isFieldEnd(QChar c) { return c == u':' || c == u'\r'; }

} // namespace

QString gbkFieldText(QByteArrayView file, QByteArrayView field)
{
    // ASCII bytes read the same in Latin-1 as in GBK, so the decoder is not needed.
    if (isAscii(field))
        return QString::fromLatin1(field);
    const QByteArrayView ended = withItsEnd(file, field);
    QString decoded = platform::decodeGbk(ended);
    // Only when the end byte was added is the last character dropped; that byte is a ":" or CR and
    // decodes as one character of its own.
    if (ended.size() > field.size())
        decoded.chop(1);
    return decoded;
}

std::optional<qint32> gbkSumField(QByteArrayView file, QByteArrayView field)
{
    // ASCII digits are read from the bytes directly; any other field is read from its decoded
    // text, so both ways give the number the decoded file would give.
    if (isAscii(field))
        return readSumField(field);
    return readSumField(gbkFieldText(file, field));
}

GbkTextBatch::GbkTextBatch(QByteArrayView file)
    : m_file(file)
{
    // Fields added in order, each with its one end byte, never overlap, so together they are no
    // longer than the file.
    m_bytes.reserve(file.size());
}

void GbkTextBatch::add(QByteArrayView field)
{
    // The end byte goes into the batch with the field, and replaceTexts later cuts the decoded
    // batch there.
    m_bytes.append(withItsEnd(m_file, field));
    ++m_count;
}

void GbkTextBatch::replaceTexts(QStringList& list) const
{
    // The whole batch is decoded in one call; the scan below then finds each field's end again.
    const QString decoded = platform::decodeGbk(m_bytes);
    list.clear();
    list.reserve(m_count);
    qsizetype start = 0;
    for (qsizetype i = 0; i < m_count; ++i) {
        qsizetype end = start;
        while (end < decoded.size() && !isFieldEnd(decoded[end]))
            ++end;
        list.append(decoded.sliced(start, end - start));
        // Skips the ":" or CR that ended the field: "甲:乙\r" gives "甲" and then "乙"; a last field
        // at the file's end has no such byte, and the scan stops at the end of the decoded text.
        start = end + 1;
    }
}

} // namespace codetables
