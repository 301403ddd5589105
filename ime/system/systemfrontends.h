// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ime/logic/frontend.h"

namespace ime {

// The front ends as this system has them: installed when their add-on is among the system's data
// (fcitx5/addon/rime.conf, ibus/component/rime.xml), running when their daemon holds its name on
// the session bus.
//
// Redeploy: fcitx5-rime is asked through fcitx5's D-Bus controller, SetConfig on
// fcitx://config/addon/rime/deploy, which does what its 部署 menu item does (a full deploy) and
// answers when it is done, so the request is sent without waiting for the answer;
// fcitx5-remote -r reloads fcitx5's own settings only, and ReloadAddonConfig rime runs a quick
// check that missed new schemas in tries. ibus-rime has no call of its own outside the panel's
// menu: `ibus restart` restarts the engine, which checks Rime's folders as it starts and
// deploys what changed.
class SystemFrontEnds final : public FrontEndSystem {
public:
    [[nodiscard]] bool installed(FrontEnd frontEnd) const override;
    [[nodiscard]] bool running(FrontEnd frontEnd) const override;
    [[nodiscard]] QString redeploy(FrontEnd frontEnd) override;
};

} // namespace ime
