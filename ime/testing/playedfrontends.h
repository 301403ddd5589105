// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ime/logic/frontend.h"

#include <QList>

#include <map>

namespace ime::testing {

// Front ends as a test plays them: installed, running and chosen as it says, Rime's folders where
// it puts them, and redeploy requests noted, refused, or left under way until the test answers
// them (answer()).
class PlayedFrontEnds final : public FrontEndSystem {
public:
    [[nodiscard]] bool installed(FrontEnd frontEnd) const override
    {
        return isInstalled[size_t(frontEnd)];
    }
    [[nodiscard]] bool running(FrontEnd frontEnd) const override
    {
        return isRunning[size_t(frontEnd)];
    }
    [[nodiscard]] bool chosen(FrontEnd frontEnd) const override
    {
        return isChosen[size_t(frontEnd)];
    }
    [[nodiscard]] QString sharedDataFolder() const override { return sharedFolder; }
    [[nodiscard]] QString pluginFile() const override { return plugin; }
    [[nodiscard]] QString redeploy(FrontEnd frontEnd, Finished finished) override
    {
        redeploys << frontEnd;
        if (!refusal.isEmpty())
            return refusal;
        if (answerAtOnce)
            finished({});
        else
            pending[frontEnd] = std::move(finished);
        return {};
    }
    void cancelRedeploy(FrontEnd frontEnd) override
    {
        if (pending.erase(frontEnd) > 0)
            cancelled << frontEnd;
    }
    // A request under way ends.
    void answer(FrontEnd frontEnd, const QString& problem = {})
    {
        const Finished finished = pending.at(frontEnd);
        pending.erase(frontEnd);
        finished(problem);
    }

    std::array<bool, 2> isInstalled {};
    std::array<bool, 2> isRunning {};
    std::array<bool, 2> isChosen {};
    QString sharedFolder;
    QString plugin;
    QList<FrontEnd> redeploys;
    QList<FrontEnd> cancelled;
    QString refusal;
    bool answerAtOnce = true;
    std::map<FrontEnd, Finished> pending;
};

} // namespace ime::testing
