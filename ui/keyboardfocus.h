// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/keyset.h"

namespace ui {

// The keys the window system says are down now, by virtual-key code. On X11 the server's own key
// map answers; elsewhere nothing is known, and every key counts as up.
[[nodiscard]] platform::vk::KeySet keysHeldNow();

// On X11 Qt reports a window's loss of the keyboard only 400 ms after the fact, and not at all when
// the keyboard comes back sooner: the key-ups of keys let go meanwhile went to another window all
// the same. Watching the server's own focus events tells every form of each change, in its place
// among the key events, with the keys the server held down at that moment. Installed once for
// the running application; does nothing on other platforms, where Qt's activation changes say it.
void watchKeyboardFocus();
// Whether the focus events of the window system are watched, so that Qt's activation changes
// need not be.
[[nodiscard]] bool keyboardFocusWatched();

// Called for every key event that Qt delivers to a window (once per key the window system sent),
// before it is handled: the focus changes that came before that key take effect first.
void keyEventArriving();

} // namespace ui
