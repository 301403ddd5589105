// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <functional>

namespace ime {

// The input method frameworks whose Rime front end can run the chord schemas.
enum class FrontEnd { Fcitx5, IBus };
inline constexpr std::array<FrontEnd, 2> FrontEnds { FrontEnd::Fcitx5, FrontEnd::IBus };

// The front end's package as the learner installs it: "fcitx5-rime", "ibus-rime".
[[nodiscard]] QString packageName(FrontEnd frontEnd);
// The framework's own name: "fcitx5", "ibus".
[[nodiscard]] QString frameworkName(FrontEnd frontEnd);

// The learner's Rime folder of the front end, where its user settings and deployed schemas live:
// fcitx5-rime: $XDG_DATA_HOME/fcitx5/rime (~/.local/share/fcitx5/rime);
// ibus-rime: ~/.config/ibus/rime. ibus-rime (1.5.0, Debian 12) builds that path from $HOME
// alone, whatever XDG_CONFIG_HOME says, so it is followed here too.
[[nodiscard]] QString rimeUserFolder(FrontEnd frontEnd);

// What the system says about the front ends and Rime, and what is asked of a running front end.
class FrontEndSystem {
public:
    virtual ~FrontEndSystem() = default;

    [[nodiscard]] virtual bool installed(FrontEnd frontEnd) const = 0;
    [[nodiscard]] virtual bool running(FrontEnd frontEnd) const = 0;
    // The session names it as its input method (the toolkits' input method settings).
    [[nodiscard]] virtual bool chosen(FrontEnd frontEnd) const = 0;

    // Where Rime reads the schemas of the system (Debian's /usr/share/rime-data, where the
    // package chordlet-rime puts Chordlet's), and the file of Chordlet's Rime plugin in the folder
    // whose plugins Rime loads at start.
    [[nodiscard]] virtual QString sharedDataFolder() const = 0;
    [[nodiscard]] virtual QString pluginFile() const = 0;

    // Asks the running front end to deploy Rime anew, so that changed schemas and settings take
    // effect without logging out, and returns at once: empty when asked; else, in Chinese, why it
    // could not be. Where asking takes a while (ibus restart), `finished` is called when it ends
    // (empty, or why it failed), unless the asking is cancelled first; else it is called before
    // redeploy returns.
    using Finished = std::function<void(const QString& problem)>;
    [[nodiscard]] virtual QString redeploy(FrontEnd frontEnd, Finished finished) = 0;
    // Gives up the asking still under way: `finished` is not called for it.
    virtual void cancelRedeploy(FrontEnd frontEnd) = 0;
};

} // namespace ime
