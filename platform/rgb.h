// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// A colour as red, green, blue: what the logic decides and a window shows.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// The colours that the windows name.
namespace colours {
    inline constexpr Rgb Black { 0, 0, 0 };
    inline constexpr Rgb Red { 255, 0, 0 };
    inline constexpr Rgb Green { 0, 255, 0 };
    inline constexpr Rgb Blue { 0, 0, 255 };
    inline constexpr Rgb Yellow { 255, 255, 0 };
    inline constexpr Rgb Cyan { 0, 255, 255 };
    inline constexpr Rgb Orange { 255, 128, 0 };
} // namespace colours

} // namespace platform
