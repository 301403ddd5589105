// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/logic/rimekeys.h"

#include "platform/virtualkeys.h"

namespace ime {

namespace {

    // The digit keys 0 to 9 with Shift held.
    constexpr char16_t ShiftedDigits[] = u")!@#$%^&*(";

} // namespace

// Letters map to lower case by offset, 'V' (86) giving 86 - 65 + 97 = 118, 'v'; digits and Space
// come back as the same code.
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

// Digits index ShiftedDigits by their value: '1' gives index 1, "!", and '0' gives index 0, ")";
// letters come back unchanged, in upper case.
QChar shiftedKeyChar(int virtualKey)
{
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return QChar(virtualKey);
    if (virtualKey >= '0' && virtualKey <= '9')
        return QChar(ShiftedDigits[virtualKey - '0']);
    switch (virtualKey) {
    case platform::vk::Semicolon: return QChar(u':');
    case platform::vk::Comma: return QChar(u'<');
    case platform::vk::FullStop: return QChar(u'>');
    default: return {};
    }
}

int virtualKeyOfKeysym(int keysym)
{
    if (keysym >= 'a' && keysym <= 'z')
        return keysym - 'a' + 'A';
    if ((keysym >= 'A' && keysym <= 'Z') || (keysym >= '0' && keysym <= '9')
        || keysym == platform::vk::Space)
        return keysym;
    // Only keysyms that are not letters, digits or Space get here; the bound of 10 keeps the
    // array's trailing null out of the search, and "!" found at index 1 gives '1'.
    for (int digit = 0; digit < 10; ++digit)
        if (keysym == ShiftedDigits[digit])
            return '0' + digit;
    switch (keysym) {
    case ';':
    case ':': return platform::vk::Semicolon;
    case ',':
    case '<': return platform::vk::Comma;
    case '.':
    case '>': return platform::vk::FullStop;
    default: return 0;
    }
}

} // namespace ime
