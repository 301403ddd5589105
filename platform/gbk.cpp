// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gbk.h"

#include "platform/wholefile.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

namespace {

    constexpr const char* codePage = "GBK";

} // namespace

QString decodeGbk(QByteArrayView bytes)
{
    QStringDecoder decoder(codePage);
    return decoder.decode(bytes);
}

std::optional<QByteArray> encodeGbk(QStringView text)
{
    // The encoder flags characters outside GBK but drops a lone surrogate without a word.
    if (!text.isValidUtf16())
        return std::nullopt;
    QStringEncoder encoder(codePage);
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

bool canEncodeGbk(QStringView text) { return encodeGbk(text).has_value(); }

QString decodeTextFile(QByteArrayView bytes)
{
    static constexpr char utf8Mark[] = "\xEF\xBB\xBF";
    if (bytes.startsWith(utf8Mark))
        return QString::fromUtf8(bytes.sliced(3));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return decodeGbk(bytes);
}

namespace {

    // A character that no text file holds: what an invalid sequence decodes to, and the control
    // characters other than the white space and page and file ends that editors write.
    bool foreignToText(QChar c)
    {
        if (c == QChar::ReplacementCharacter)
            return true;
        const char16_t code = c.unicode();
        return code < 0x20 && code != u'\t' && code != u'\n' && code != u'\v' && code != u'\f'
            && code != u'\r' && code != 0x1A;
    }

} // namespace

bool readsAsText(QByteArrayView bytes)
{
    if (bytes.contains('\0'))
        return false;
    const QString text = decodeTextFile(bytes);
    qsizetype foreign = 0;
    for (const QChar c : text) {
        if (foreignToText(c))
            ++foreign;
    }
    return foreign * 100 <= text.size();
}

QString notTextError(const QString& path)
{
    return fileErrorText(QStringLiteral("不是文本文件(含有文本中没有的字节),不能读取"), path);
}

} // namespace platform
