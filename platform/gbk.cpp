// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gbk.h"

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

} // namespace platform
