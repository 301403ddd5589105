// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// Windows virtual-key codes: the key identity that the practice logic speaks.
namespace platform::vk {

inline constexpr int None = 0;
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int CapsLock = 20;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Semicolon = 186;
inline constexpr int Equals = 187;
inline constexpr int Comma = 188;
inline constexpr int Minus = 189;
inline constexpr int FullStop = 190;
inline constexpr int Slash = 191;
inline constexpr int Grave = 192;
inline constexpr int LeftBracket = 219;
inline constexpr int Backslash = 220;
inline constexpr int RightBracket = 221;
inline constexpr int Apostrophe = 222;

// The virtual key at a physical key position, from the X keycode (evdev code + 8) that Qt reports
// as the native scan code on X11 and Wayland. 0 when the position has no virtual key.
[[nodiscard]] int fromX11Keycode(quint32 keycode);

// The name of a virtual key as the learner reads it on the key cap: "J", "7", ";", "Space",
// "Shift"; "#186"-like for a key without a short name.
[[nodiscard]] QString keyName(int virtualKey);

// The virtual key for a Qt::Key value, for events that carry no scan code (offscreen platform,
// synthetic events). Shifted symbols map to the key that types them on a US layout.
[[nodiscard]] int fromQtKey(int qtKey);

} // namespace platform::vk
