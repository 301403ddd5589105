// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

namespace ime {

// The input method frameworks whose Rime front end can run the chord schemas.
enum class FrontEnd { Fcitx5, IBus };
inline constexpr std::array<FrontEnd, 2> FrontEnds { FrontEnd::Fcitx5, FrontEnd::IBus };

// The front end's package as the learner installs it: "fcitx5-rime", "ibus-rime".
[[nodiscard]] QString packageName(FrontEnd frontEnd);

// The learner's Rime folder of the front end, where its user settings and deployed schemas live:
// fcitx5-rime: $XDG_DATA_HOME/fcitx5/rime (~/.local/share/fcitx5/rime);
// ibus-rime: ~/.config/ibus/rime. ibus-rime (1.5.0, Debian 12) builds that path from $HOME
// alone, whatever XDG_CONFIG_HOME says, so it is followed here too.
[[nodiscard]] QString rimeUserFolder(FrontEnd frontEnd);

// What the system says about the front ends, and what is asked of a running one.
class FrontEndSystem {
public:
    virtual ~FrontEndSystem() = default;

    [[nodiscard]] virtual bool installed(FrontEnd frontEnd) const = 0;
    [[nodiscard]] virtual bool running(FrontEnd frontEnd) const = 0;
    // Asks the running front end to deploy Rime anew, so that changed schemas and settings take
    // effect without logging out. Empty when asked; else, in Chinese, why it could not be.
    [[nodiscard]] virtual QString redeploy(FrontEnd frontEnd) = 0;
};

} // namespace ime
