#pragma once

namespace platform {

// A colour as red, green, blue: what the logic decides and a window shows.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

} // namespace platform
