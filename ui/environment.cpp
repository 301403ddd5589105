// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/environment.h"

#include "platform/datafolders.h"
#include "platform/learnercopies.h"
#include "platform/programfolder.h"

#include <QtGlobal>

#include <tuple>

namespace ui {

QString Environment::folderOf(const QString& name) const
{
    return platform::resolveBelow(
        platform::dataFolderHolding(dataFolder, shippedFolder, name), name);
}

// Function-local statics give every caller the same dialogs, ticks and random source, whose
// addresses the returned value keeps. The lambda runs only on the first call, so the copies are
// updated and the problems logged a single time.
Environment Environment::system()
{
    static ModalDialogs dialogs;
    static platform::SystemTickCounter ticks;
    static platform::TimeOfDayRandom random;
    static const auto [layout, problem, notice] = [] {
        const platform::DataLayout running = platform::runningDataLayout();
        const platform::LearnerCopies copies = platform::updateLearnerCopies(running);
        const platform::DataLayout readable = platform::readableLayout(running);
        // The problem text is told whether the readable layout fell back from the running learner
        // folder.
        const QString text = platform::learnerCopyProblemText(
            copies.failures, readable.learnerFolder != running.learnerFolder);
        const QString kept = platform::keptEditsText(copies.keptEdits, running.shippedFolder);
        for (const QString& said : { text, kept }) {
            if (!said.isEmpty())
                qWarning("%s", qPrintable(said));
        }
        return std::tuple { readable, text, kept };
    }();
    // The data and shipped folders come from the readable layout, not the running one.
    return { &dialogs, &ticks, &random, layout.learnerFolder, platform::learnerSettingsFile(),
        layout.shippedFolder, problem, notice };
}

} // namespace ui
