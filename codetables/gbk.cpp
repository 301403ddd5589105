#include "codetables/gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace codetables {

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

} // namespace codetables
