// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/keylist.h"

#include "platform/virtualkeys.h"

namespace chords {

void appendKeysText(QString& text, std::span<const quint8> keys, QStringView separator)
{
    bool first = true;
    for (const quint8 key : keys) {
        if (key == 0)
            continue;
        if (!first)
            text += separator;
        first = false;
        // Letters and digits are their own names: no text is built for them on the key path.
        if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
            text += QChar(key);
        else
            text += platform::vk::keyName(key);
    }
}

QString keysText(std::span<const quint8> keys, QStringView separator)
{
    QString text;
    appendKeysText(text, keys, separator);
    return text;
}

} // namespace chords
