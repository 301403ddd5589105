// SPDX-License-Identifier: GPL-3.0-or-later
#include "codetables/ansisum.h"

#include <QStringEncoder>

namespace codetables {

namespace {

    // GBK lead bytes; the encoder writes everything else (ASCII, the euro sign 0x80) in one byte.
    bool isLeadByte(quint8 byte) { return byte >= 0x81 && byte <= 0xFE; }

} // namespace

qint32 AnsiSum(QStringView text)
{
    // Not encodeGbk(): its refusal of unencodable text is no use here, the substituted "?" is.
    QStringEncoder encoder("GBK");
    const QByteArray bytes = encoder.encode(text);
    quint32 sum = 0; // unsigned, so that a sum past the 32-bit range wraps instead of overflowing
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<quint8>(bytes[i]);
        if (isLeadByte(byte) && i + 1 < bytes.size()) {
            const auto trail = static_cast<quint8>(bytes[++i]);
            sum += static_cast<quint32>(
                static_cast<qint16>(static_cast<quint16>(byte << 8 | trail)));
        } else {
            sum += byte;
        }
    }
    return static_cast<qint32>(sum);
}

} // namespace codetables
