// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ime/logic/frontend.h"

#include <QPointer>
#include <QProcess>

namespace ime {

// The front ends as this system has them: installed when their add-on is among the system's data
// (fcitx5/addon/rime.conf, ibus/component/rime.xml), running when their daemon holds its name on
// the session bus, chosen when the session's input method settings (QT_IM_MODULE, GTK_IM_MODULE,
// XMODIFIERS) name them. Rime's folders are those librime was built with (pkg-config's pkgdatadir
// and pluginsdir of rime).
//
// Redeploy: fcitx5-rime is asked through fcitx5's D-Bus controller, SetConfig on
// fcitx://config/addon/rime/deploy, which does what its 部署 menu item does (a full deploy) and
// answers when it is done, so the request is sent without waiting for the answer;
// fcitx5-remote -r reloads fcitx5's own settings only, and ReloadAddonConfig rime runs a quick
// check that missed new schemas in tries. ibus-rime has no call of its own outside the panel's
// menu: `ibus restart` restarts the engine, which checks Rime's folders as it starts and
// deploys what changed. The command runs beside the program, which is told when it ends; an
// ibus that never answers keeps it running until the set-up gives up on it.
class SystemFrontEnds final : public FrontEndSystem {
public:
    SystemFrontEnds() = default;
    ~SystemFrontEnds() override;
    SystemFrontEnds(const SystemFrontEnds&) = delete;
    SystemFrontEnds& operator=(const SystemFrontEnds&) = delete;

    [[nodiscard]] bool installed(FrontEnd frontEnd) const override;
    [[nodiscard]] bool running(FrontEnd frontEnd) const override;
    [[nodiscard]] bool chosen(FrontEnd frontEnd) const override;
    [[nodiscard]] QString sharedDataFolder() const override;
    [[nodiscard]] QString pluginFile() const override;
    [[nodiscard]] QString redeploy(FrontEnd frontEnd, Finished finished) override;
    void cancelRedeploy(FrontEnd frontEnd) override;

private:
    QPointer<QProcess> m_ibusRestart;
};

} // namespace ime
