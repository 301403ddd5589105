#include "ui/environment.h"

#include "platform/datafolders.h"
#include "platform/programfolder.h"

namespace ui {

Environment Environment::system()
{
    static ModalDialogs dialogs;
    static platform::SystemTickCounter ticks;
    static platform::TimeOfDayRandom random;
    return { &dialogs, &ticks, &random, platform::programFolder(), nullptr,
        platform::learnerSettingsFile() };
}

} // namespace ui
