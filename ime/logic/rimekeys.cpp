// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/logic/rimekeys.h"

#include "platform/virtualkeys.h"

namespace ime {

QChar rimeKeyChar(int virtualKey)
{
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return QChar(virtualKey - 'A' + 'a');
    if ((virtualKey >= '0' && virtualKey <= '9') || virtualKey == platform::vk::Space)
        return QChar(virtualKey);
    switch (virtualKey) {
    case platform::vk::Semicolon: return QChar(u';');
    case platform::vk::Comma: return QChar(u',');
    case platform::vk::FullStop: return QChar(u'.');
    default: return {};
    }
}

} // namespace ime
