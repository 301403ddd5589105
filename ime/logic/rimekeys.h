// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>

namespace ime {

// How Rime names a key of the chord table: the character that chord_composer writes for it in a
// chord and that its key event carries on a US layout (the letter in lower case, the digit, ";",
// ",", ".", and Space as a space). A null character for any other key.
[[nodiscard]] QChar rimeKeyChar(int virtualKey);

} // namespace ime
