// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/environment.h"

#include "platform/datafolders.h"
#include "platform/programfolder.h"

#include <QtGlobal>

#include <utility>

namespace ui {

QString Environment::folderOf(const QString& name) const
{
    return platform::resolveBelow(
        platform::dataFolderHolding(dataFolder, shippedFolder, name), name);
}

Environment Environment::system()
{
    static ModalDialogs dialogs;
    static platform::SystemTickCounter ticks;
    static platform::TimeOfDayRandom random;
    static const auto [layout, problem] = [] {
        const platform::DataLayout running = platform::runningDataLayout();
        const QStringList failures = platform::copyMissingLearnerFiles(running);
        const platform::DataLayout readable = platform::readableLayout(running);
        const QString text = platform::learnerCopyProblemText(
            failures, readable.learnerFolder != running.learnerFolder);
        if (!text.isEmpty())
            qWarning("%s", qPrintable(text));
        return std::pair { readable, text };
    }();
    return { &dialogs, &ticks, &random, layout.learnerFolder, nullptr,
        platform::learnerSettingsFile(), layout.shippedFolder, problem };
}

} // namespace ui
