// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>

namespace ime {

// How Rime names a key of the chord table: the character that chord_composer writes for it in a
// chord and that its key event carries on a US layout (the letter in lower case, the digit, ";",
// ",", ".", and Space as a space). A null character for any other key.
[[nodiscard]] QChar rimeKeyChar(int virtualKey);

// The character the key types with Shift held on a US layout ("!" for 1, ":" for ";", "V" for V);
// a null character for a key with none.
[[nodiscard]] QChar shiftedKeyChar(int virtualKey);

// The key of a key event as Rime receives it (an X keysym, the character itself for printable
// ASCII): the virtual key that types that character on a US layout, with or without Shift, so
// that the key-up of Shift+; (":") and of ; alone name one key; 0 for any other keysym.
[[nodiscard]] int virtualKeyOfKeysym(int keysym);

} // namespace ime
