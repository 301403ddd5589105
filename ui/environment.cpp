#include "ui/environment.h"

#include "platform/datafolders.h"
#include "platform/programfolder.h"

#include <QtGlobal>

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
    static const platform::DataLayout layout = [] {
        platform::DataLayout running = platform::runningDataLayout();
        // A file that could not be copied is reported where it is read.
        for (const QString& failure : platform::copyMissingLearnerFiles(running))
            qWarning("Cannot copy a data file for the learner: %s", qPrintable(failure));
        return running;
    }();
    return { &dialogs, &ticks, &random, layout.learnerFolder, nullptr,
        platform::learnerSettingsFile(), layout.shippedFolder };
}

} // namespace ui
